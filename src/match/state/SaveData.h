#pragma once
// Saves and restores the local player slots, counts, colour, name and
// statistics of GameObj in the preference store.

class SaveData {
public:
    static void SaveLocalData();
    static void LoadSavedData();
};
