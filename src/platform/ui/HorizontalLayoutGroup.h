#pragma once
// Children in a row (LinearLayoutGroup.h).

#include "ui/LinearLayoutGroup.h"

namespace ui {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace ui
