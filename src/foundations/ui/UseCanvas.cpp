/*
 * Deactivates the canvas it was given through the scene tree.
 */
#include "UseCanvas.h"

#include "ArbreScene.h"

void UseCanvas::DesavtiveCanvas() { ArbreScene::Activer(canvas_, false); }
