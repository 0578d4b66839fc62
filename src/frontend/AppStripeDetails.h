#pragma once
// One row of the app-install offer grid: its package id, and its index in
// the offer list when the grid was built, in decimal.

#include <string>

#include "engine/Behaviour.h"

class AppStripeDetails : public engine::Behaviour {
public:
    std::string _packageID;
    std::string _appIndex;
};
