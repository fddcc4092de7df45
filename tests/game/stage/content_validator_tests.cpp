// The shipped stage content: every scene and template loads cleanly and every stage's tables,
// places and paths add up; each environment builds its navigation mesh.
#include "SceneTestSupport.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"
#include "game/checks/GameplayCheck.h"
#include "game/checks/StageContentValidator.h"

namespace scenetest {
namespace {

class ContentTest : public SceneTest {};

TEST_F(ContentTest, ShippedContentPassesTheValidator) {
    ContentReport report = StageContentValidator::validateAll();
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(report.count("stages"), 40);
    EXPECT_EQ(report.count("environment scenes"), 3);
    EXPECT_EQ(report.count("scenes"), 6);
    EXPECT_GE(report.count("enemy templates"), 5);
    EXPECT_EQ(report.count("pool templates"), 7);
    EXPECT_EQ(report.count("soldier templates"), 8);  // uniform and firing type
    EXPECT_EQ(report.count("emplacement templates"), 1);
    EXPECT_EQ(report.count("player controllers"), 3);
    EXPECT_EQ(report.count("soldier weapons"), GameplayCheck::gunCatalogueSize());
    EXPECT_GT(report.count("spawn slots"), 500);
    EXPECT_EQ(report.count("sounds"), 38 + 2 * 23);  // and the spoken lines in French and German
}

}  // namespace
}  // namespace scenetest
