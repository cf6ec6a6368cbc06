/*
 * Draws three editable rows for an object's transform and writes the edited ones back; without a
 * target it draws nothing.
 */
#include "devtools/debugger/inspector/RuntimeTransformInspector.h"

#include "devtools/debugger/inspector/RuntimeGUILayout.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

void RuntimeTransformInspector::OnInspectorGUI() {
    if (!target.transformOf) return;
    SceneObject& object = *target.transformOf;
    const Vec3 position = RuntimeGUILayout::Vector3Field("Position", object.LocalPosition(), {60});
    const Vec3 rotation = RuntimeGUILayout::Vector3Field("Rotation", object.LocalEulerAngles(), {60});
    const Vec3 scale = RuntimeGUILayout::Vector3Field("Scale", object.LocalScale(), {60});
    // A setter runs when its row gave back a different value, so merely showing the rows does not
    // write to the transform each frame.
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
    if (rotation != object.LocalEulerAngles()) object.SetLocalEulerAngles(rotation);
    if (scale != object.LocalScale()) object.SetLocalScale(scale);
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
