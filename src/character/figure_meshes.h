#pragma once

#include "platform/render/skin.h"

/// How each kind of sprite bends. `side` is 0 for the near limb and 1 for the far one.
namespace harvelle::figure {

/// Bones: upper arm, forearm.
const Skin::Mesh& ArmMesh(size_t side);
/// Bones: thigh, shin, foot.
const Skin::Mesh& LegMesh(size_t side);
/// Bones: shin, foot. Drawn around the ankle.
const Skin::Mesh& SockMesh(size_t side);

// The bones of the rest: the four of the spine, then the near thigh and shin, then the far ones.

/// For the body and its clothes, which hang between the legs below the hips.
const Skin::Mesh& TrunkMesh();
/// For a skirt, which keeps its width when the legs pass each other.
const Skin::Mesh& SkirtMesh();
/// For the panel under a skirt that follows one leg.
const Skin::Mesh& PanelMesh(size_t side);

}  // namespace harvelle::figure
