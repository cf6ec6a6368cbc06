#pragma once

#include "engine/render/Camera.h"

/// Has cameras draw into a shared buffer that is sized from the screen, and shows that buffer on quads.
class RenderBufferSize : public Component {
public:
    static void Describe(TypeBuilder<RenderBufferSize>& type);

    float ScaleFactor() const { return renderScaleFactor * globalScaleFactor; }
    void UpdateBuffers() const;
    void UpdateSize();
    /// The nearest camera above the object.
    static Ref<Camera> GetCameraParent(const SceneObject& object);
    void DeactivateCameras();

    static inline float globalScaleFactor = 1;

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<SceneObject>> sizes;  ///< The quads.
    float renderScaleFactor = 1;

private:
    void OnStart() override { UpdateSize(); }
    static void FillView(SceneObject& quad, const Camera& camera);
};
