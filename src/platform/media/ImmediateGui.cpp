#include "media/ImmediateGui.h"

#include "media/GuiSystem.h"

namespace media {

ImmediateGui::ImmediateGui() : system_(&GuiSystem::Current()) { system_->Add(this); }

ImmediateGui::ImmediateGui(const ImmediateGui& other) : Behaviour(other), system_(other.system_) {
    system_->Add(this);
}

// The World's services outlive its objects, so the system is still there.
ImmediateGui::~ImmediateGui() { system_->Remove(this); }

}  // namespace media
