/*
 * Draws one sphere with each shader in the source folder, taking the shader from the packaged
 * resources by file stem, and expects one draw call and an empty log.
 */
#include <filesystem>

#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "support/host_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

using ShadersTest = HostTest;

TEST_F(ShadersTest, EveryShaderOfTheGameCompiles) {
    // Declared before the renderer, so the context is destroyed after it.
    OffscreenContext context(8, 16);
    Renderer renderer;
    Resources& resources = Service<Resources>();
    Spawn(R"(<Camera name="Eye" pos="0 0 -3"/>)");
    const auto ball = Spawn(R"(<MeshRenderer name="Ball" mesh="Sphere"/>)")->GetComponent<MeshRenderer>();

    const std::filesystem::path build = Service<Host>().PackagedFolder().parent_path();
    for (const auto& file : std::filesystem::directory_iterator(build / "source/content/shaders")) {
        const auto shader = resources.Find<Shader>(file.path().stem().string());
        // A shader that was not packaged ends the test here, while a failed draw lets the loop go
        // on.
        ASSERT_TRUE(shader) << file;
        ball->SetMaterial(std::make_shared<Material>(shader));
        LogCapture log;
        renderer.Draw(8, 16);
        EXPECT_EQ(renderer.DrawCalls(), 1);
        EXPECT_THAT(log.lines, testing::IsEmpty());
    }
}

} // namespace
} // namespace Quorvane
