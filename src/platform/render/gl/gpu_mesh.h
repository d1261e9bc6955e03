#pragma once

#include <vector>

#include "platform/render/gl/gl_object.h"
#include "platform/render/mesh.h"

namespace Quorvane {

/// A mesh's vertices and indices on the GPU.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& source);

    void Draw(int submesh) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    /// Where each submesh's indices start, and where the last one's end.
    std::vector<size_t> starts_;
};

} // namespace Quorvane
