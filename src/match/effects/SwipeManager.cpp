/*
 * Polls the input each frame, reduces a finished touch or mouse gesture to one vector and
 * classifies it into the shared direction. Touch wins: while a finger is reported the mouse is not
 * read.
 */
#include "match/effects/SwipeManager.h"

#include <cmath>
#include <string>

#include "account/GuestLogin.h"
#include "account/UserProfile.h"
#include "input/Input.h"

void SwipeManager::DetectSwipe() {
    using input::Input;
    if (Input::touchCount() > 0) {
        const input::Touch t = Input::GetTouch(0);
        if (t.phase == input::TouchPhase::Began) firstPressPos = t.position;
        if (t.phase == input::TouchPhase::Ended) {
            secondPressPos = t.position;
            currentSwipe = secondPressPos - firstPressPos;
            Classify();
        }
        return;
    }
    // Any touchless frame without a press clears the direction before the release is looked at, so
    // a mouse swipe's direction lasts until the next update.
    if (Input::GetMouseButtonDown(0))
        firstClickPos = Input::mousePosition();
    else
        swipeDirection = Swipe::None;
    if (Input::GetMouseButtonUp(0)) {
        secondClickPos = Input::mousePosition();
        currentSwipe = secondClickPos - firstClickPos;
        Classify();
    }
}

void SwipeManager::Classify() {
    const float length = std::sqrt(currentSwipe.x * currentSwipe.x + currentSwipe.y * currentSwipe.y);
    // With a positive minimum this also keeps a zero-length click out of the divisions below.
    if (length < minSwipeLength) {
        swipeDirection = Swipe::None;
        return;
    }
    const float x = currentSwipe.x / length;
    const float y = currentSwipe.y / length;
    // On the unit vector 0.5 is the sine of 30 degrees. A swipe of (30, 40) gives (0.6, 0.8), fits
    // no branch and returns without paging.
    if (y > 0 && x > -0.5f && x < 0.5f)
        swipeDirection = Swipe::Up;
    else if (y < 0 && x > -0.5f && x < 0.5f)
        swipeDirection = Swipe::Down;
    else if (x < 0 && y > -0.5f && y < 0.5f)
        swipeDirection = Swipe::Left;
    else if (x > 0 && y > -0.5f && y < 0.5f)
        swipeDirection = Swipe::Right;
    else
        return;
    if (swipeDirection == Swipe::Left || swipeDirection == Swipe::Right) {
        const std::string direction = swipeDirection == Swipe::Left ? "left" : "right";
        if (UserProfile::_obj != nullptr) UserProfile::_obj->SwipeContent(direction);
        if (GuestLogin::_obj != nullptr) GuestLogin::_obj->SwipeContent(direction);
    }
}
