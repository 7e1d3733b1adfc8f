/*
 * Registers four shaders, then hangs five named nodes under the root, handing the panel the
 * gallery that it controls.
 */
#include "Host/GalleryScene.h"

#include "Engine/xr/ArSession.h"
#include "Runtime/app/XrRigBoot.h"
#include "Runtime/app/ZephPanel.h"
#include "Runtime/charts/ZephShaders.h"

namespace zeph {

GalleryScene::GalleryScene() {
    Shader::Register(Shader::Unlit);
    Shader::Register(ZephShaders::VertexColor);
    Shader::Register(ZephShaders::Points);
    Shader::Register(ZephShaders::Sky);

    MainCamera = Root().AddChild("Main Camera").Add<Camera>();
    auto& gallery = Root().AddChild("Gallery").Add<ZephApp>();
    Root().AddChild("Controls").Add<ZephPanel>().App = gallery;
    // `HeadsetDisplay::Attach` looks for this component and leaves passthrough alone if there is
    // none.
    Root().AddChild("AR Session").Add<ArSession>();
    Root().AddChild("XR Rig").Add<XrRigBoot>();
}

}  // namespace zeph
