// Anchors the game library for builds where no subsystem has sources yet.
