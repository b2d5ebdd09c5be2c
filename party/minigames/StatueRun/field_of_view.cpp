#include "party/minigames/StatueRun/carnival_game_manager.hpp"

// On every runner: whether it moved during the last frame.
class DetectTransformChange : public Component {
public:
    bool Check = false;  // it is tracked only while this is set
    bool transformHasChanged = false;

private:
    void OnUpdate() override {
        if (!Check) return;
        transformHasChanged = SqrLength(transform->Position() - lastPosition) >= 1e-10f;
        lastPosition = transform->Position();
    }

    Vec3 lastPosition;
};
COMPONENT(DetectTransformChange, Component, FIELDS(Check));

// The doll's sight: has whoever moves inside its cone shot, and shows the cone on the ground.
class FieldOfView : public Component {
public:
    float radius = 10;
    float angle = 60;  // the full opening
    LayerMask targetMask, obstructionMask;
    float meshResolution = 0.5f;  // rays a degree
    int edgeResolveIterations = 4;
    float edgeDstThreshold = 1;
    Ref<Model> viewMeshFilter;
    Color NormalColor;
    bool draw = true;
    Actions playerSpotted;

    void RestartFOVRoutine() {
        search_.Stop();
        search_ = Run(FOVRoutine());
    }

    void DropBallOnHead(Ref<Transform> target) {
        Instantiate(CarnivalGameManager::Instance->ball, target->Position() + kUp * 5.0f, target->Rotation());
    }

private:
    struct ViewCastInfo {
        bool hit;
        Vec3 point;
        float dst, angle;
    };
    struct EdgeInfo {
        std::optional<Vec3> pointA, pointB;
    };

    // The doll activates this whenever her cycle starts, after a revive too.
    void OnEnable() override {
        viewMeshFilter->tint = NormalColor;
        RestartFOVRoutine();
    }
    // The scene may be left while the cork is in the air.
    void OnDisable() override { CarnivalGameManager::SetSlowMotion(false); }
    void OnLateUpdate() override {
        if (draw) DrawFieldOfView();
    }

    Routine FOVRoutine() {
        while (true) {
            co_yield Seconds(0.2f);
            FieldOfViewCheck();
        }
    }

    void FieldOfViewCheck() {
        if (!MiniGame::GameManager::IsGameplay() && !TournamentEvents::tournamentStarted) return;
        const Vec3 eye = transform->Position();
        for (const Ref<Collider>& runner : Physics::OverlapSphere(eye, radius, targetMask)) {
            const Vec3 way = runner->transform->Position() - eye;
            if (Angle(transform->Forward(), way) < angle / 2 &&
                !Physics::Raycast(eye, way, Length(way), obstructionMask))
                HandleTargetDetection(runner->transform);
        }
    }

    void HandleTargetDetection(Ref<Transform> runner) {
        const Ref<DetectTransformChange> motion = runner->Get<DetectTransformChange>();
        if (!motion) return Log::Warning("{} has no DetectTransformChange", runner->Name());
        motion->Check = true;
        if (!motion->transformHasChanged) return;
        if (runner->HasTag("Player")) Run(HandlePlayerDetection(runner));
        if (runner->HasTag("Bot")) HandleBotDetection(*runner->Get<BotMovementController>());
    }

    Routine HandlePlayerDetection(Ref<Transform> player) {
        search_.Stop();
        CarnivalGameManager::Instance->Shoot(player);
        playerSpotted();
        co_yield RealSeconds(ShootingGun::kAimSeconds);
        CarnivalGameManager::SetSlowMotion(true);
    }

    void HandleBotDetection(BotMovementController& bot) {
        if (bot.isShot || bot.isKilled) return;
        bot.isShot = true;
        bot.spotted();
        CarnivalGameManager::Instance->Shoot(bot.transform);
    }

    void DrawFieldOfView() {
        Triangles fan{.vertices = {kZero}};
        const auto add = [&](std::optional<Vec3> point) {
            if (point) fan.vertices.Add(transform->InverseTransformPoint(*point));
        };
        const int steps = std::max(RoundToInt(angle * meshResolution), 1);
        const float first = transform->EulerAngles().y - angle / 2;
        ViewCastInfo previous{};
        for (int i = 0; i <= steps; ++i) {
            const ViewCastInfo cast = ViewCast(first + angle * i / steps);
            if (i > 0 && IsEdgeBetween(previous, cast)) {
                const EdgeInfo edge = FindEdge(previous, cast);
                add(edge.pointA);
                add(edge.pointB);
            }
            add(cast.point);
            previous = cast;
        }
        for (int i = 1; i + 1 < fan.vertices.Count(); ++i) fan.indices.insert(fan.indices.end(), {0, i, i + 1});
        viewMeshFilter->parts = std::move(fan);
    }

    ViewCastInfo ViewCast(float yaw) const {
        const Vec3 direction = Euler(0, yaw, 0) * kForward;
        const auto hit = Physics::Raycast(transform->Position(), direction, radius, obstructionMask);
        const float distance = hit ? hit->distance : radius;
        return {hit.has_value(), transform->Position() + direction * distance, distance, yaw};
    }

    bool IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const {
        return a.hit != b.hit || std::abs(a.dst - b.dst) > edgeDstThreshold;
    }

    EdgeInfo FindEdge(const ViewCastInfo& low, const ViewCastInfo& high) const {
        EdgeInfo edge;
        float minAngle = low.angle, maxAngle = high.angle;
        for (int i = 0; i < edgeResolveIterations; ++i) {
            const ViewCastInfo cast = ViewCast((minAngle + maxAngle) / 2);
            const bool beyond = IsEdgeBetween(low, cast);
            (beyond ? maxAngle : minAngle) = cast.angle;
            (beyond ? edge.pointB : edge.pointA) = cast.point;
        }
        return edge;
    }

    RoutineHandle search_;
};
COMPONENT(FieldOfView, Component,
          FIELDS(radius, angle, targetMask, obstructionMask, meshResolution, edgeResolveIterations, edgeDstThreshold,
                 viewMeshFilter, NormalColor, draw, playerSpotted),
          ACTIONS(RestartFOVRoutine, DropBallOnHead));
