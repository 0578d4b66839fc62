#pragma once
// A developer's placeholder record: no fields.

class IpInfo {};
