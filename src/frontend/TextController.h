#pragma once
// A pass-and-play name field ("txtPlayer" + seat): its selection, loss of
// selection and end of editing, each acting on the event system's selected
// object. An emptied name brings the seat's stored name back.

#include "engine/Behaviour.h"

class TextController : public engine::Behaviour {
public:
    void OnInputFieldSelected();
    void OnInputFieldDeselected();
    void setTextValue();
};
