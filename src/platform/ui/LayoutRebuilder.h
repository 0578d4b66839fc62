#pragma once
// The layout pass of one World, made by the first layout group or fitter and
// run at the end of every frame (EndOfFrame phase, after a scene load's
// objects exist and before the frame is drawn): first the content-size
// fitters, children before parents, then the layout groups, parents before
// children. Inactive subtrees are skipped.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class LayoutRebuilder {
public:
    LayoutRebuilder();
    ~LayoutRebuilder();
    LayoutRebuilder(const LayoutRebuilder&) = delete;
    LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

    void Rebuild();

private:
    static void Fit(engine::GameObject& object);
    static void Arrange(engine::GameObject& object);

    engine::World* world_;
    int handlerId_;
};

}  // namespace ui
