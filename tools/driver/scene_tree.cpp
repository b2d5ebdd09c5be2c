/*
 * Lists the scene's objects and matches paths by their last names.
 */
#include "tools/driver/scene_tree.hpp"

namespace {

// Adds a parent before its children, depth first.
void Collect(const List<Ref<Transform>>& branches, List<Ref<GameObject>>& objects) {
    for (const Ref<Transform>& branch : branches) {
        objects.Add(branch->object);
        Collect(branch->Children(), objects);
    }
}

}  // namespace

List<Ref<GameObject>> AllObjects() {
    List<Ref<GameObject>> objects;
    Collect(Scenes::Roots(), objects);
    return objects;
}

// The slash keeps to whole names: "Shop/Close" ends "/Menu/Shop/Close", but "lose" does not.
bool PathEndsWith(std::string_view path, std::string_view end) {
    return path == end || path.ends_with(fmt::format("/{}", end));
}
