#pragma once

#include <map>
#include <optional>

#include "board/turn/Holds.h"
#include "engine/world/Component.h"

class ClipPlayer;
class NormalTile;

/// The snowfall of a broken Grumbolt: a great Grumbolt comes on beside the board and roars, and from the right edge
/// to the left it turns tiles into snow, or thickens snow already there. Its character's clip drives it.
class GrumboltEffect : public Component {
public:
    static void Describe(TypeBuilder<GrumboltEffect>& type);
    static Ref<GrumboltEffect> Instance() { return instance; }

    Event<GrumboltEffect&> OnEffectStarted;
    Event<GrumboltEffect&> OnEffectFinished;

    bool IsRunning() const { return isRunning; }

    /// One run; a request while one runs is ignored.
    Routine EffectCoroutine();
    void StartEffect() { StartRoutine(EffectCoroutine()); }
    /// The snow part of a run, which the character's clip starts.
    Routine CoreEffectCoroutine();
    void DoCoreEffect() { StartRoutine(CoreEffectCoroutine()); }

    void BringCharacter();
    /// Its right side at the board's left edge, as both lie on screen, whatever the board's size and the screen's
    /// shape.
    void PlaceCharacterBesideBoard();
    void DismisCharacter();
    void SpawnCharacterEffect();
    void DestroyCharacterEffect();
    void StartCharacterRoarAnim();
    void MarkEffectAsFinished();

    void RefreshTileCounts();
    void RefreshSnowPerColumnList();
    void RefreshTileList(int columnIndex);
    /// Answers how many tiles it changed.
    int SpawnSnowForColumn(int columnIndex);
    Ref<NormalTile> GetRandomTargetTile(int columnIndex, const std::string& priority);
    void HandleTargetDestruction(NormalTile& target);
    static bool IsValidTarget(const Ref<NormalTile>& target);
    static bool IsPriorityTarget(const Ref<NormalTile>& target);
    /// Adds what a column's plan did not place to the plan of the next column served, if there is one.
    static void HandLeftoversOn(std::vector<int>& plan, int column, int nextColumn, int placed);

    bool autoStart = false;
    int minSnowPerColumn = 0;
    int maxSnowPerColumn = 5;
    int maxSnowPerEffect = 10;
    float logicalEffectTime = 1;
    int snowBiasFactor = 7;
    std::string animIntro;
    std::string animOutro;
    Ref<SceneObject> characterContainer;
    Ref<ClipPlayer> characterAnim;
    Ref<SceneObject> characterEffectPrefab;
    Ref<SceneObject> characterEffectDummy;
    Ref<SceneObject> snowCreationEffectPrefab;

    int snowCount = 0;
    int normalCount = 0;
    std::vector<int> numSnowsPerColumn;
    std::vector<int> newSnowPerColumnList;
    std::vector<int> addSnowPerColumnList;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CreateColumnLists();
    /// Gives back what a run holds.
    void Release();

    static inline Ref<GrumboltEffect> instance;

    bool isRunning = false;
    Ref<SceneObject> characterEffectInstance;
    std::vector<std::vector<Ref<NormalTile>>> regularTileList;
    std::vector<std::map<std::string, std::vector<Ref<NormalTile>>, std::less<>>> prioritizedTileList;
    std::optional<BoardHold> boardHold;
    std::optional<HintHold> hintHold;
};
