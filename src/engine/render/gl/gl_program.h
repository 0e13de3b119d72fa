// A shader compiled for the current GL context, which owns it.
#pragma once

#include "engine/render/graphics.h"

namespace quillabo {

class GlProgram {
public:
    /// Throws with the compiler's message.
    void Build(const Shader& shader, bool masked);
    /// Selects the program and gives it the call's values and textures. False if it could not be built.
    bool Use(const DrawCall& call) const;

private:
    unsigned m_id = 0;
    int m_worldToClip = -1;
    std::array<int, Shader::maxUniforms> m_locations{};
};

}  // namespace quillabo
