#include "game/world/currency/currency_model.h"

#include "engine/render/mesh_renderer.h"

namespace Quillo {

void ShowOnCard(MeshRenderer& card, const Sprite& sprite, MeshRef& made)
{
    // Icons share one texture, so the card needs a mesh of its own that points into it.
    if (!made) {
        MeshData face = card.m_mesh->Data();
        for (Vertex& vertex : face.vertices)
            vertex.uv = sprite.uv.min + vertex.uv * sprite.uv.Size();
        made = MakeMesh(std::move(face));
    }
    card.m_mesh = made;
    card.m_material.texture = sprite.texture;
}

}  // namespace Quillo
