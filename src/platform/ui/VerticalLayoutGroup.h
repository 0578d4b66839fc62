#pragma once
// Children in a column (LinearLayoutGroup.h).

#include "ui/LinearLayoutGroup.h"

namespace ui {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace ui
