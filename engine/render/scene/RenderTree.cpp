/*
 * Keeps models sorted under material and texture-set nodes. AddModel finds or makes each level by
 * its key, and RemoveModel drops the model node, then prunes every ancestor left without children.
 * Nodes are taken from the pool and given back to it, while the registry maps each key to its
 * node. Traverse walks the tree without recursion, using two reused vectors, and calls the
 * visitor's Leave once every child of an entered node has been taken. Optimise walks with the
 * optimiser first and lets it regroup the tree afterwards.
 */
#include "engine/render/scene/RenderTree.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/render/scene/cOptimizeVisitor.h"
#include "engine/render/scene/iRenderVisitor.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cTextureSet.h"

namespace Engine {

namespace {

// These labels stand in for a null material or texture set, so those nodes still get readable
// names.
const char* const kNoMaterial = "nullmat";
const char* const kNoTextureSet = "nullts";

void AppendMaterialLabel(std::string& out, const cMaterial* material) {
    if (material) {
        out += material->Name();
    } else {
        out += kNoMaterial;
    }
}

void AppendSetLabel(std::string& out, const cTextureSet* set) {
    if (set) {
        out += set->Name();
    } else {
        out += kNoTextureSet;
    }
}

// The names are written into the node's own string, which keeps its storage
// from the node's last use, so a model entering the tree allocates nothing.
void WriteMaterialNodeName(std::string& out, const cMaterial* material) {
    out.clear();
    AppendMaterialLabel(out, material);
    out += "_materialnode";
}

void WriteTextureSetNodeName(std::string& out, const cMaterial* material, const cTextureSet* set) {
    out.clear();
    AppendMaterialLabel(out, material);
    out += '_';
    AppendSetLabel(out, set);
    out += "_tsnode";
}

void WriteModelNodeName(std::string& out, const cMaterial* material, const cTextureSet* set,
                        const cModelGfxCmp* model) {
    out.clear();
    AppendMaterialLabel(out, material);
    out += '_';
    AppendSetLabel(out, set);
    out += "_modelnode_0x";
    // Two hex digits per byte is the longest that to_chars can write for a uintptr_t in base 16.
    // The digits are not padded or null-terminated. A component at 0x1a2b gives
    // "..._modelnode_0x1a2b".
    char digits[2 * sizeof(std::uintptr_t)];
    const std::to_chars_result written =
        std::to_chars(std::begin(digits), std::end(digits), reinterpret_cast<std::uintptr_t>(model), 16);
    out.append(digits, written.ptr);
}

}  // namespace

// The root exists from construction and is never registered.
RenderTree::RenderTree() { MakeRoot(); }

std::string RenderTree::MaterialNodeName(const cMaterial* material) {
    std::string name;
    WriteMaterialNodeName(name, material);
    return name;
}

std::string RenderTree::TextureSetNodeName(const cMaterial* material, const cTextureSet* set) {
    std::string name;
    WriteTextureSetNodeName(name, material, set);
    return name;
}

std::string RenderTree::ModelNodeName(const cMaterial* material, const cTextureSet* set,
                                      const cModelGfxCmp* model) {
    std::string name;
    WriteModelNodeName(name, material, set, model);
    return name;
}

// The texture-set key pairs the set with its material, so one set used by two materials gets two
// nodes. The naming lambdas run only when a node is made.
void RenderTree::AddModel(cModelGfxCmp& model) {
    cMaterial* material = model.Material();
    cTextureSet* set = model.TextureSet();
    RenderNode* material_node = FindOrMake({RNT_Material, material, nullptr}, *root, material,
                                           [&](std::string& name) { WriteMaterialNodeName(name, material); });
    RenderNode* set_node = FindOrMake({RNT_TextureSet, material, set}, *material_node, set,
                                      [&](std::string& name) { WriteTextureSetNodeName(name, material, set); });
    FindOrMake({RNT_Model, &model, nullptr}, *set_node, &model,
               [&](std::string& name) { WriteModelNodeName(name, material, set, &model); });
}

// After Optimise, a model may sit under a bounding-volume node; the texture-set node is then that
// volume's parent. Pruning goes bottom up, so each level is checked only after its child has gone.
// The keys are rebuilt from the data fields that FindOrMake stored, which are the material in the
// material node and the set in the texture-set node.
void RenderTree::RemoveModel(const cModelGfxCmp& model) {
    const Key model_key{RNT_Model, &model, nullptr};
    RenderNode* model_node = Find(model_key);
    if (model_node == nullptr) return;
    RenderNode* set_node = model_node->parent;
    if (set_node->type == RNT_BoundingVolume) {
        RenderNode* volume = set_node;
        set_node = volume->parent;
        volume->RemoveChild(model_node);
        DropIfEmpty(volume, {RNT_BoundingVolume, volume, nullptr});
    }
    Drop(model_node, model_key);
    RenderNode* material_node = set_node->parent;
    DropIfEmpty(set_node, {RNT_TextureSet, material_node->data, set_node->data});
    DropIfEmpty(material_node, {RNT_Material, material_node->data, nullptr});
}

void RenderTree::Reset() {
    registry.clear();
    pool.ReleaseAll();
    MakeRoot();
}

// The optimiser only gathers while the tree is walked; GroupBatches reshapes the tree after the
// walk has ended.
void RenderTree::Optimise() {
    cOptimizeVisitor optimiser;
    optimiser.Begin();
    Traverse(optimiser);
    optimiser.GroupBatches(*this);
}

// Example: take a root whose children are A (with a1 and a2) and B, with every Visit returning
// true. The walk visits root, A, a1, a2, then calls Leave(A); it then visits B and calls
// Leave(root).
void RenderTree::Traverse(iRenderVisitor& visitor) {
    // pending is a stack whose top is the front of the walk's queue: children
    // go on in reverse so that the first child is taken next.
    pending.assign(1, root);
    leave.clear();
    while (!pending.empty()) {
        RenderNode* node = pending.back();
        pending.pop_back();
        const std::size_t parent_entry = leave.size();
        // A node whose Visit returns false, or that has no children, is never entered. It gets no
        // Leave and does not change the depth.
        if (visitor.Visit(*node) && !node->children.empty()) {
            pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
            leave.emplace_back(node, node->children.size());
            ++visitor.depth;
        }
        // The last entry that existed before this node's own push is its parent. This counts the
        // node as taken from that parent.
        if (parent_entry > 0) --leave[parent_entry - 1].second;
        while (!leave.empty() && leave.back().second == 0) {
            visitor.Leave(*leave.back().first);
            leave.pop_back();
            --visitor.depth;
        }
    }
}

RenderNode* RenderTree::FindMaterialNode(const cMaterial* material) const {
    return Find({RNT_Material, material, nullptr});
}

RenderNode* RenderTree::FindTextureSetNode(const cMaterial* material, const cTextureSet* set) const {
    return Find({RNT_TextureSet, material, set});
}

RenderNode* RenderTree::FindModelNode(const cModelGfxCmp* model) const { return Find({RNT_Model, model, nullptr}); }

// A bounding volume stands for no outside object, so its key uses the node itself. With a set node
// named "m_t_tsnode" and index 3, the volume is named "m_t_tsnode_bvnode3".
RenderNode* RenderTree::AddBoundingVolume(RenderNode& texture_set_node, const AABB& box, uint32_t index) {
    RenderNode* volume = pool.Take();
    volume->type = RNT_BoundingVolume;
    volume->box = box;
    volume->tree = this;
    volume->name = texture_set_node.name + "_bvnode" + std::to_string(index);
    texture_set_node.AddChild(volume);
    registry.emplace(Key{RNT_BoundingVolume, volume, nullptr}, volume);
    return volume;
}

RenderNode* RenderTree::Find(const Key& key) const {
    auto entry = registry.find(key);
    return entry == registry.end() ? nullptr : entry->second;
}

void RenderTree::Drop(RenderNode* node, const Key& key) {
    // Only the root has no parent.
    if (node->parent) node->parent->RemoveChild(node);
    spare_nodes.Erase(registry, key);
    pool.GiveBack(node);
}

void RenderTree::DropIfEmpty(RenderNode* node, const Key& key) {
    // A node that still has children stays, so a material used by other models keeps its node.
    if (node->children.empty()) Drop(node, key);
}

void RenderTree::MakeRoot() {
    root = pool.Take();
    root->type = RNT_Root;
    root->tree = this;
    root->name = "root";
}

}  // namespace Engine
