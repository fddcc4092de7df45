/*
 * Tests PathFollower by letting an object ride a short path in steps of 1/60 s and comparing the
 * points reported, the frames they came in and the final position. makeRide builds the path and
 * the vehicle; the Rider on the same object receives the follower's messages and records them.
 * Points are numbered from 1 in those messages. Speeds and distances are chosen so that arrivals
 * fall on whole frames.
 */
#include "TweenTestSupport.h"

using namespace engine;

namespace {

// Notes every waypoint message; can pause the ride at given points, like a soldier's stop points.
class Rider : public Behaviour {
public:
    // The follower reaches these handlers by name, so the strings must match the messages sent,
    // such as "fireHere" in setPointMessages.
    static void bind(ClassInfo<Rider>& c) {
        c.method("reachedAtPoint", &Rider::reachedAtPoint).method("fireHere", &Rider::fireHere);
    }
    void reachedAtPoint(int point) {
        points.push_back(point);
        frames.push_back(Time::frameCount());
        // Pausing inside the handler stops the ride in the very frame that reaches the point. The
        // default of -1 matches no point, as numbers start at 1.
        if (point == pauseAt) getComponent<PathFollower>()->pause();
    }
    void fireHere(int point) { fired.push_back(point); }
    std::vector<int> points, fired;
    std::vector<int64_t> frames;
    int pauseAt = -1;
};

// Plain pointers to objects that belong to the engine, so a new ride is made after each
// Engine::reset().
struct Ride {
    GameObject* go;
    PathFollower* follower;
    Rider* rider;
    WaypointPath* path;
};

// A path of children 2 m apart along +x from the origin: (0,0,0), (2,0,0), (4,0,0), (6,0,0).
Ride makeRide(int points = 4) {
    auto* pathObject = GameObject::create("path");
    auto* path = pathObject->addComponent<WaypointPath>();
    for (int i = 0; i < points; ++i) {
        auto* p = GameObject::create("p" + std::to_string(i));
        p->transform()->setParent(pathObject->transform(), false);
        p->transform()->setLocalPosition({2.f * i, 0, 0});
    }
    auto* go = GameObject::create("vehicle");
    auto* rider = go->addComponent<Rider>();
    auto* follower = go->addComponent<PathFollower>();
    follower->setPath(path);
    // At 2 m/s one 2 m leg takes 1 s, which is 60 frames.
    follower->setSpeed(2);
    return {go, follower, rider, path};
}

}  // namespace

TEST_F(TweenTest, FollowerReportsEveryPointInOrderWithItsNumber) {
    auto ride = makeRide();
    // Starts 2 m short of the first point, which makes the approach as long as a leg: four
    // stretches of 60 frames give arrivals at 60, 120, 180 and 240.
    ride.go->transform()->setPosition({0, 0, -2});
    ride.follower->startMove();
    frames(60);  // 1 s: from (0,0,-2) to point 1
    EXPECT_EQ(ride.rider->points, (std::vector<int>{1}));
    frames(180);
    EXPECT_EQ(ride.rider->points, (std::vector<int>{1, 2, 3, 4})) << "the last reports the count";
    EXPECT_EQ(ride.rider->frames, (std::vector<int64_t>{60, 120, 180, 240}));
    EXPECT_TRUE(ride.follower->finished());
    EXPECT_FALSE(ride.follower->isMoving());
    EXPECT_EQ(ride.go->transform()->position(), Vec3(6, 0, 0));
    frames(60);
    // Once finished, the follower sends nothing more, however long the engine runs on.
    EXPECT_EQ(ride.rider->points.size(), 4u);
}

TEST_F(TweenTest, FastFollowerPassesSeveralPointsInOneFrame) {
    auto ride = makeRide();
    // With this off the ride begins at the first point instead of travelling to it, and that point
    // is reported too.
    ride.follower->setMoveToPath(false);
    ride.follower->setSpeed(1000);  // 16.7 m a frame
    ride.follower->startMove();
    frames(1);
    // The whole path is 6 m, less than one frame's travel, yet no point may be skipped or merged
    // with another.
    EXPECT_EQ(ride.rider->points, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TweenTest, LoopAndPingPongOrders) {
    struct Case {
        PathLoop loop;
        std::vector<int> points;
    };
    // With three points 2 m apart, Loop needs 2 s for the way back from 3 to 1, so its seventh
    // report comes after 8 s, or about 480 frames. PingPong has six legs of 1 s, about 360 frames.
    // Both lie well below the limit of 2000 frames, which ends the wait if reports stop coming.
    const Case cases[] = {
        {PathLoop::Loop, {1, 2, 3, 1, 2, 3, 1}},
        {PathLoop::PingPong, {1, 2, 3, 2, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        Engine::reset();
        auto ride = makeRide(3);
        ride.follower->setLoopType(c.loop);
        ride.follower->setMoveToPath(false);
        ride.follower->startMove();
        frames(1);
        // Loop returns from the last point to the first (4 m), ping-pong turns back (2 m each).
        while (ride.rider->points.size() < c.points.size() && Time::frameCount() < 2000) frames(1);
        EXPECT_EQ(ride.rider->points, c.points) << int(c.loop);
        EXPECT_TRUE(ride.follower->isMoving());
    }
}

TEST_F(TweenTest, PauseResumeStopAndTheEnabledFlag) {
    auto ride = makeRide();
    ride.follower->setMoveToPath(false);
    ride.rider->pauseAt = 2;  // the handler pauses the ride at a stop point
    ride.follower->startMove();
    // 200 frames would be enough for the whole 3 s path, so stopping at two points shows that the
    // pause holds.
    frames(200);
    EXPECT_EQ(ride.rider->points, (std::vector<int>{1, 2}));
    EXPECT_TRUE(ride.follower->isPaused());
    EXPECT_EQ(ride.go->transform()->position(), Vec3(2, 0, 0));

    ride.follower->setEnabled(false);
    ride.follower->resume();  // state changes while disabled, but nothing moves
    frames(60);
    EXPECT_TRUE(ride.follower->isMoving());
    EXPECT_EQ(ride.go->transform()->position(), Vec3(2, 0, 0));
    ride.follower->setEnabled(true);
    frames(30);
    // Half a second at 2 m/s adds 1 m to the 2 m where it was paused; the time spent disabled is
    // not caught up.
    EXPECT_NEAR(ride.go->transform()->position().x, 3.f, 1e-4);

    ride.follower->stop();
    ride.follower->resume();  // a stopped ride does not resume
    frames(60);
    EXPECT_NEAR(ride.go->transform()->position().x, 3.f, 1e-4);
    // With time at a standstill the follower can't travel, so being back at the origin comes from
    // the start of the ride itself.
    Time::setTimeScale(0, "test");
    ride.follower->startMove();  // back at the first point, at once
    frames(60);
    EXPECT_EQ(ride.go->transform()->position(), Vec3(0, 0, 0));
    EXPECT_EQ(ride.rider->points.back(), 1) << "point 1 is where it stands";
}

TEST_F(TweenTest, PerPointMessagesAndFacingTheWay) {
    auto ride = makeRide(3);
    // Messages go by position in the list: the second belongs to point 2 and the third to point 3,
    // which is why fired ends as {2} and points as {3}.
    ride.path->setPointMessages({"", "fireHere", "reachedAtPoint"});
    ride.follower->setOrient(PathOrient::Yaw);
    // The first point lies 5 m below and 4 m ahead, so facing straight along the way would tilt
    // the nose down. Yaw drops the height and leaves pure +z.
    ride.go->transform()->setPosition({0, 5, -4});
    ride.follower->startMove();
    frames(30);
    Vec3 f = ride.go->transform()->forward();
    EXPECT_NEAR(f.y, 0, 1e-5) << "yaw only";
    EXPECT_NEAR(f.z, 1, 1e-4);
    // The approach of about 6.4 m and two legs of 2 m take about 5.2 s, so 10 s bring the ride to
    // its end, still facing along the last leg.
    frames(600);
    EXPECT_EQ(ride.rider->fired, (std::vector<int>{2}));
    EXPECT_EQ(ride.rider->points, (std::vector<int>{3}));
    EXPECT_NEAR(ride.go->transform()->forward().x, 1, 1e-4);
}

TEST_F(TweenTest, FollowerWithItsOwnPointsOrTransforms) {
    auto* go = GameObject::create("heli");
    auto* rider = go->addComponent<Rider>();
    auto* f = go->addComponent<PathFollower>();
    f->startMove();  // no points: a log line and nothing else
    EXPECT_FALSE(f->isMoving());

    auto* marker = GameObject::create("marker");
    marker->transform()->setPosition({0, 0, 4});
    f->setWaypoints({marker->transform()});
    f->setSpeed(4);
    f->startMove();
    frames(30);
    // After 30 frames at 4 m/s it has done 2 m. The marker's new place leaves 6 m, or 90 frames:
    // 89 are just too few and one more arrives.
    marker->transform()->setPosition({0, 0, 8});  // a transform point is followed live
    frames(89);
    EXPECT_TRUE(rider->points.empty());
    frames(1);
    EXPECT_EQ(rider->points, (std::vector<int>{1}));
    EXPECT_EQ(go->transform()->position(), Vec3(0, 0, 8));

    // Fixed points replace the transform given before. The vehicle stands at (0, 0, 8), so the new
    // ride is 1 m to the first point and 1 m to the second.
    f->setPoints({{1, 0, 8}, {1, 0, 9}});
    f->setSpeed(0);
    f->startMove();
    frames(60);
    EXPECT_EQ(rider->points.size(), 1u) << "speed 0 stands still";
    f->setSpeed(10);
    // 2 m at 10 m/s take 12 frames, so 30 are plenty. A new speed acts on the ride already
    // started, and the leading 1 in the list is from the earlier ride.
    frames(30);
    EXPECT_EQ(rider->points, (std::vector<int>{1, 1, 2}));
}

TEST_F(TweenTest, FollowerReadFromData) {
    auto ride = makeRide();
    // A minimal context for the field readers: it runs deferred work at once, so references are
    // set when the reader returns. It resolves any path to the same object and turns a reported
    // error into a test failure.
    struct Ctx : LoadContext {
        GameObject* path;
        void defer(std::function<void()> fn) override { fn(); }
        GameObject* resolvePath(std::string_view) override { return path; }
        void error(std::string_view m) override { ADD_FAILURE() << m; }
    } ctx;
    ctx.path = ride.path->gameObject();
    auto* f = GameObject::create("soldier")->addComponent<PathFollower>();
    const auto& fields = f->classData().fields;
    fields.at("path")(f, nlohmann::json::parse(R"({"ref": "path"})"), ctx);
    // An enum can be given by name, as here, or by number, as in the next line, where 2 stands for
    // Yaw.
    fields.at("loopType")(f, "pingPong", ctx);
    fields.at("orient")(f, 2, ctx);
    fields.at("speed")(f, 3.5, ctx);
    EXPECT_EQ(f->path(), ride.path);
    EXPECT_EQ(f->loopType(), PathLoop::PingPong);
    EXPECT_EQ(f->orient(), PathOrient::Yaw);
    EXPECT_FLOAT_EQ(f->speed(), 3.5f);
    // Messages use their own spelling, with a capital letter, unlike the C++ methods startMove and
    // pause.
    f->gameObject()->sendMessage("StartMove");
    EXPECT_TRUE(f->isMoving());
    f->gameObject()->sendMessage("Pause");
    EXPECT_TRUE(f->isPaused());
}
