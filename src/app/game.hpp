#pragma once

namespace parapet {

// Registers every template and scene, and fills the hooks by which earlier folders reach later ones.
void RegisterGame();

// Asks for the scene in which the game opens.
void LoadFirstScene();

}  // namespace parapet
