#pragma once

/// Adds the test scene "Showcase" to the running world's assets, and asks for it to be loaded.
/// In it, "Settings" opens the popup, and "Close" and "Ok" close it.
void LoadShowcase();
