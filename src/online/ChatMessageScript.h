#pragma once
// A mark that the table chat's scene objects may carry; it holds nothing.

#include "engine/Behaviour.h"

class ChatMessageScript : public engine::Behaviour {};
