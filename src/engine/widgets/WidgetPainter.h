#pragma once

class DrawList;
class SceneObject;

/// Draws a canvas's object and what is below it, parents first, leaving out the canvases that draw themselves.
void PaintWidgets(const SceneObject& canvas, DrawList& list);
