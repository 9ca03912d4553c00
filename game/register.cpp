/*
 * Ties the game's behaviour classes, with chosen fields and methods, to the text names by which
 * the engine can reach them. `Register` runs the group functions one after another on the same
 * registry and then adds the last few classes itself. In a group, a `Behaviour<T>` call opens a
 * chain, and the `Field` and `Method` calls that follow add members of that T. The compiler checks
 * the member pointers but not the strings, so a name used elsewhere as text, such as a tween's
 * completion name, has to be changed by hand in both places.
 */
#include "game/register.h"

#include "engine/audio/AudioFieldCodecs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteTextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/vehicles/NavTarget.h"
#include "game/ai/AIpts.h"
#include "game/ai/BOARD.h"
#include "game/ai/RaceResult.h"
#include "game/ai/Ranking_list.h"
#include "game/ai/SortMyWayZee.h"
#include "game/ai/bikeAI1.h"
#include "game/ai/bikeAIv2.h"
#include "game/ai/collider_to_create_finish_line.h"
#include "game/audio/BgSoundController.h"
#include "game/audio/SoundsManager.h"
#include "game/combat/GunAim.h"
#include "game/combat/GunController.h"
#include "game/combat/GunParticles.h"
#include "game/combat/ShootFromMouse.h"
#include "game/combat/ShootFromMouse1.h"
#include "game/combat/ShotLight.h"
#include "game/combat/SpawnCasters.h"
#include "game/combat/Spawner.h"
#include "game/combat/remainshoot.h"
#include "game/effects/BarrelEffect.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/Blinktext.h"
#include "game/effects/Clay_Shader.h"
#include "game/effects/DeleteOverTime.h"
#include "game/effects/FadeToBlack.h"
#include "game/effects/cameffect.h"
#include "game/effects/cannaeffect.h"
#include "game/effects/lightseffect.h"
#include "game/effects/randomize_by_num.h"
#include "game/effects/randomize_color.h"
#include "game/effects/randomize_color_everysec.h"
#include "game/effects/repeattex.h"
#include "game/frontend/ArrowEffect.h"
#include "game/frontend/ButtonEffect.h"
#include "game/frontend/CollisionScript.h"
#include "game/frontend/ConcentAndPolicy.h"
#include "game/frontend/ControlsPage.h"
#include "game/frontend/CursorLockHide.h"
#include "game/frontend/DownArrowEffect.h"
#include "game/frontend/Drag.h"
#include "game/frontend/FullScreenOption.h"
#include "game/frontend/LeftArrowEffect.h"
#include "game/frontend/LevelFocusStart.h"
#include "game/frontend/LevelMapRoute.h"
#include "game/frontend/LevelSelectChoice.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/RateUsScript.h"
#include "game/frontend/ScaleBtnEffect.h"
#include "game/frontend/ScrollScript.h"
#include "game/frontend/SelectionScene.h"
#include "game/frontend/SetFPS.h"
#include "game/frontend/SliderTextShow.h"
#include "game/frontend/SliderTextShowText.h"
#include "game/frontend/TutorialScript.h"
#include "game/frontend/UI_SlideIn.h"
#include "game/frontend/bgScrollling.h"
#include "game/frontend/boatmove.h"
#include "game/frontend/levelselection.h"
#include "game/frontend/levelselection1.h"
#include "game/frontend/misc_toogleshadows.h"
#include "game/frontend/textfield.h"
#include "game/gameplay/FillingBar.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/MissionBriefing.h"
#include "game/gameplay/MissionTextDisplay.h"
#include "game/gameplay/ShowWithLevel.h"
#include "game/gameplay/TimeHandler.h"
#include "game/gameplay/controlshide.h"
#include "game/gameplay/controlshift.h"
#include "game/missions/ArrivalCutScene.h"
#include "game/missions/ArrivalGate.h"
#include "game/missions/Bridg.h"
#include "game/missions/CutSceneCue.h"
#include "game/missions/GameWin.h"
#include "game/missions/HandoverTrigger.h"
#include "game/missions/LevelComplete.h"
#include "game/missions/LifterBay.h"
#include "game/missions/MineBomb.h"
#include "game/missions/PlayerHealth.h"
#include "game/missions/accdient.h"
#include "game/missions/active.h"
#include "game/missions/attack.h"
#include "game/missions/characterCollider.h"
#include "game/missions/chaup.h"
#include "game/missions/checkDistance.h"
#include "game/missions/collisionmove.h"
#include "game/missions/container.h"
#include "game/missions/damager.h"
#include "game/missions/destinagtion.h"
#include "game/missions/echeckingdistanc.h"
#include "game/missions/enemyhealth.h"
#include "game/missions/finding.h"
#include "game/missions/fires.h"
#include "game/missions/force.h"
#include "game/missions/freez.h"
#include "game/missions/gameover.h"
#include "game/missions/gameoverTrigger.h"
#include "game/missions/jointed.h"
#include "game/missions/load.h"
#include "game/missions/moneybox.h"
#include "game/missions/newhadel.h"
#include "game/missions/ok.h"
#include "game/missions/particelsfalse.h"
#include "game/missions/rings_collect.h"
#include "game/missions/shiphealth.h"
#include "game/missions/tagScrript.h"
#include "game/missions/terrainGameOver.h"
#include "game/missions/timerincrease.h"
#include "game/motion/ArrowFocus.h"
#include "game/motion/ArrowHandler.h"
#include "game/motion/ArrowLookAt.h"
#include "game/motion/FinishMove.h"
#include "game/motion/IntelliderCircle.h"
#include "game/motion/IntelliderCovenx.h"
#include "game/motion/LapPointer.h"
#include "game/motion/LevelPointers.h"
#include "game/motion/Look_AtRight.h"
#include "game/motion/LoopRotate.h"
#include "game/motion/LoopRotateZee.h"
#include "game/motion/LoopRotate_X.h"
#include "game/motion/MOVETRYE.h"
#include "game/motion/Rotate.h"
#include "game/motion/Rotation.h"
#include "game/motion/StopRotation.h"
#include "game/motion/Testscript.h"
#include "game/motion/animation_drop_garbage.h"
#include "game/motion/arrowmove.h"
#include "game/motion/arrrows.h"
#include "game/motion/boas.h"
#include "game/motion/carmove2.h"
#include "game/motion/carsmove1.h"
#include "game/motion/cartrye.h"
#include "game/motion/dogdown.h"
#include "game/motion/dogmove.h"
#include "game/motion/jack.h"
#include "game/motion/jack1.h"
#include "game/motion/loadingrota.h"
#include "game/motion/lookat.h"
#include "game/motion/loopro.h"
#include "game/motion/looproat.h"
#include "game/motion/looproat1.h"
#include "game/motion/mesher.h"
#include "game/motion/move.h"
#include "game/motion/moveTOO.h"
#include "game/motion/moveup.h"
#include "game/motion/poistion.h"
#include "game/motion/rotate.h"
#include "game/motion/updown.h"
#include "game/motion/walk.h"
#include "game/services/AdsCallingScript.h"
#include "game/services/MobAdsNetwork.h"
#include "game/services/ReportEvents.h"
#include "game/state/AppConstants.h"
#include "game/state/DontDestroy.h"
#include "game/state/LockInApps.h"
#include "game/state/prefs1.h"
#include "game/vehicles/CYCLEMOVE.h"
#include "game/vehicles/CameraMount.h"
#include "game/vehicles/CapsuleManController1.h"
#include "game/vehicles/Controller_bike_zee.h"
#include "game/vehicles/CraftHandover.h"
#include "game/vehicles/SmoothShadowFollow.h"
#include "game/vehicles/TowHitch.h"
#include "game/vehicles/TruckDrive.h"
#include "game/vehicles/TyreRotation.h"
#include "game/vehicles/bicycle_p_control.h"
#include "game/vehicles/cameractive.h"
#include "game/vehicles/camermove.h"
#include "game/vehicles/camermovementt.h"
#include "game/vehicles/followcar.h"
#include "game/vehicles/jet_ski_stunt_1.h"
#include "game/vehicles/liftercontroller.h"
#include "game/vehicles/shipconrols.h"
#include "game/vehicles/slow_motion.h"
#include "game/vehicles/timescale.h"
#include "game/vehicles/toopcontrol.h"
#include "game/vehicles/watersurfer.h"

namespace game {

namespace {

// Holds the classes of game/gameplay. To make a new member reachable by name, add it to the chain
// of its class. Start and Update need no entry of their own: they override methods of
// engine::Behaviour and are reached through the base class.
void RegisterGameplay(engine::Registry& r) {
  // Several names here are a letter or two apart and stand for separate members: the field
  // `indicate` and the method `indicat`, the methods `times1` and `times11`, the methods `camer`
  // and `camer11`. A string that slips from one to another still builds and then means the other
  // member.
  r.Behaviour<GameController>("GameController")
      .Field("position", &GameController::position)
      .Field("Reset", &GameController::Reset)
      .Field("controls", &GameController::controls)
      .Field("cars", &GameController::cars)
      .Field("livebar", &GameController::livebar)
      .Field("cambtn", &GameController::cambtn)
      .Field("truck", &GameController::truck)
      .Field("bar", &GameController::bar)
      .Field("ta", &GameController::ta)
      .Field("map", &GameController::map)
      .Field("mapicon", &GameController::mapicon)
      .Field("panel", &GameController::panel)
      .Field("indicate", &GameController::indicate)
      .Field("Loading", &GameController::Loading)
      .Field("BGImage", &GameController::BGImage)
      .Field("LoadingAd", &GameController::LoadingAd)
      .Field("LoadingText", &GameController::LoadingText)
      .Field("storeUrl", &GameController::storeUrl)
      .Method("GetLevels", &GameController::GetLevels)
      .Method("SetLevels", &GameController::SetLevels)
      .Method("OnStartLevel", &GameController::OnStartLevel)
      .Method("checking", &GameController::checking)
      .Method("okbtn", &GameController::okbtn)
      .Method("resetcar", &GameController::resetcar)
      .Method("GetTransform", &GameController::GetTransform)
      .Method("camercc", &GameController::camercc)
      .Method("ShowTimeOver", &GameController::ShowTimeOver)
      .Method("timeing", &GameController::timeing)
      .Method("ShowLevelCompleteDialog", &GameController::ShowLevelCompleteDialog)
      .Method("ShowGameOverDialog", &GameController::ShowGameOverDialog)
      .Method("ShowLevelOverDialog", &GameController::ShowLevelOverDialog)
      .Method("ShowAnimation", &GameController::ShowAnimation)
      .Method("DialogTimer", &GameController::DialogTimer)
      .Method("camer", &GameController::camer)
      .Method("camer11", &GameController::camer11)
      .Method("waitg", &GameController::waitg)
      .Method("FreeLevelUp", &GameController::FreeLevelUp)
      .Method("AddDelay", &GameController::AddDelay)
      .Method("PauseBtnUp", &GameController::PauseBtnUp)
      .Method("ResumeBtnUp", &GameController::ResumeBtnUp)
      .Method("ReplayBtnUp", &GameController::ReplayBtnUp)
      .Method("MenuBtnUp", &GameController::MenuBtnUp)
      .Method("NextLevelBtnUp", &GameController::NextLevelBtnUp)
      .Method("NextBtnActive", &GameController::NextBtnActive)
      .Method("rateus", &GameController::rateus)
      .Method("buttonClick", &GameController::buttonClick)
      .Method("EnableTimeScale", &GameController::EnableTimeScale)
      .Method("times1", &GameController::times1)
      .Method("DisableTimeScale", &GameController::DisableTimeScale)
      .Method("times11", &GameController::times11)
      .Method("LoadingDelay", &GameController::LoadingDelay)
      .Method("ShowNewLevelInstructions", &GameController::ShowNewLevelInstructions)
      .Method("indicat", &GameController::indicat);
  // `timer` and `time` are two fields. If the two pointers were exchanged, each name would be tied
  // to the other member.
  r.Behaviour<TimeHandler>("TimeHandler")
      .Field("timer", &TimeHandler::timer)
      .Field("time", &TimeHandler::time)
      .Method("blinkEffect", &TimeHandler::blinkEffect);
  // `toopcontrol` is a data member here; the class with that name is registered separately in
  // RegisterVehiclesAndMissions. The field `top1` and the method `toop1` are one letter apart, so
  // check which one a caller means before changing either.
  r.Behaviour<controlshift>("controlshift")
      .Field("truck", &controlshift::truck)
      .Field("cam", &controlshift::cam)
      .Field("cam1", &controlshift::cam1)
      .Field("boat", &controlshift::boat)
      .Field("boatsaver", &controlshift::boatsaver)
      .Field("top1", &controlshift::top1)
      .Field("too2", &controlshift::too2)
      .Field("canopoint", &controlshift::canopoint)
      .Field("camer", &controlshift::camer)
      .Field("toopcontrol", &controlshift::toopcontrol)
      .Field("shipbtn", &controlshift::shipbtn)
      .Field("toopbtn", &controlshift::toopbtn)
      .Field("truckcontrol", &controlshift::truckcontrol)
      .Method("toop1", &controlshift::toop1)
      .Method("ship1", &controlshift::ship1);
  // `toopcontrols` is a field and `toopcontrol` a method. `fad`, `fadeOut` and `fadeIn` are three
  // separate methods beside the field `fadeImg`. Several of these method names, `animation` and
  // `wait` among them, are registered for GameWin too, so a method name has a meaning only
  // together with its class.
  r.Behaviour<controlshide>("controlshide")
      .Field("controls", &controlshide::controls)
      .Field("toopcontrols", &controlshide::toopcontrols)
      .Field("shipbtn", &controlshide::shipbtn)
      .Field("topobtn", &controlshide::topobtn)
      .Field("ship", &controlshide::ship)
      .Field("boatship", &controlshide::boatship)
      .Field("map", &controlshide::map)
      .Field("ani", &controlshide::ani)
      .Field("came", &controlshide::came)
      .Field("cam1", &controlshide::cam1)
      .Field("cam2", &controlshide::cam2)
      .Field("playerbar", &controlshide::playerbar)
      .Field("ships", &controlshide::ships)
      .Field("fies", &controlshide::fies)
      .Field("arr", &controlshide::arr)
      .Field("playerarr", &controlshide::playerarr)
      .Field("fadeImg", &controlshide::fadeImg)
      .Method("fire", &controlshide::fire)
      .Method("shipcontrols", &controlshide::shipcontrols)
      .Method("toopcontrol", &controlshide::toopcontrol)
      .Method("wait", &controlshide::wait)
      .Method("fad", &controlshide::fad)
      .Method("fadeOut", &controlshide::fadeOut)
      .Method("fadeIn", &controlshide::fadeIn)
      .Method("animation", &controlshide::animation)
      .Method("ending", &controlshide::ending)
      .Method("unhidecontrol", &controlshide::unhidecontrol);
  // Fields only: this chain gives no method of the class a name to be called by.
  r.Behaviour<MissionTextDisplay>("MissionTextDisplay")
      .Field("playerCamera", &MissionTextDisplay::playerCamera)
      .Field("positionOffset", &MissionTextDisplay::positionOffset);
  r.Behaviour<ShowWithLevel>("ShowWithLevel")
      .Field("parts", &ShowWithLevel::parts)
      .Field("hidden", &ShowWithLevel::hidden);
  r.Behaviour<MissionBriefing>("MissionBriefing").Field("texts", &MissionBriefing::texts);
  // The signature of `incrementprogress` comes from the member pointer, so a changed parameter
  // alters what is registered without an edit here. Callers by name have to be checked by hand.
  r.Behaviour<FillingBar>("FillingBar")
      .Field("fillspeed", &FillingBar::fillspeed)
      .Method("incrementprogress", &FillingBar::incrementprogress);
}

// Mixes three classes of game/vehicles with classes of game/missions. Others from those two
// directories are in the groups for combat, hazards, parking, escort and the lifter, so look for a
// class by its quoted name and not by the title of a group.
void RegisterVehiclesAndMissions(engine::Registry& r) {
  // `shipconrols` and `Forwad` are the names as callers must write them. To rename one, change the
  // class or member, the pointer, the string and the callers by name together.
  r.Behaviour<shipconrols>("shipconrols")
      .Field("slid", &shipconrols::slid)
      .Field("car", &shipconrols::car)
      .Field("car1", &shipconrols::car1)
      .Method("Forwad", &shipconrols::Forwad);
  // `camer` is a method here and in GameController, but a field in controlshift and moveup.
  r.Behaviour<cameractive>("cameractive")
      .Field("cam", &cameractive::cam)
      .Field("cam1", &cameractive::cam1)
      .Field("check", &cameractive::check)
      .Method("camer", &cameractive::camer);
  // ShootFromMouse registers `up`, `down`, `left`, `right` and `stop` as well. A control bound to
  // one of these names must therefore also point at an object with the right class.
  r.Behaviour<toopcontrol>("toopcontrol")
      .Field("toopo", &toopcontrol::toopo)
      .Method("up", &toopcontrol::up)
      .Method("down", &toopcontrol::down)
      .Method("left", &toopcontrol::left)
      .Method("right", &toopcontrol::right)
      .Method("stop", &toopcontrol::stop);
  // The numbered names have gaps: there are `wait` and `wait2` but no `wait1`, and `hide`, `hide1`
  // and `unhide1` but no `unhide`. A caller by name must use one that exists, since the compiler
  // cannot check it. `timer` and `TimerScript` are two separate fields.
  r.Behaviour<GameWin>("GameWin")
      .Field("fadeImg", &GameWin::fadeImg)
      .Field("controls", &GameWin::controls)
      .Field("map", &GameWin::map)
      .Field("man", &GameWin::man)
      .Field("carcamer", &GameWin::carcamer)
      .Field("bar", &GameWin::bar)
      .Field("liftcontrol", &GameWin::liftcontrol)
      .Field("boat", &GameWin::boat)
      .Field("stops", &GameWin::stops)
      .Field("chart", &GameWin::chart)
      .Field("camers", &GameWin::camers)
      .Field("Confetties", &GameWin::Confetties)
      .Field("GamePlay", &GameWin::GamePlay)
      .Field("TimerScript", &GameWin::TimerScript)
      .Field("timer", &GameWin::timer)
      .Field("anima", &GameWin::anima)
      .Method("hide", &GameWin::hide)
      .Method("winingani", &GameWin::winingani)
      .Method("wait", &GameWin::wait)
      .Method("wait2", &GameWin::wait2)
      .Method("fadeOut", &GameWin::fadeOut)
      .Method("fadeIn", &GameWin::fadeIn)
      .Method("animation", &GameWin::animation)
      .Method("unhide1", &GameWin::unhide1)
      .Method("hide1", &GameWin::hide1);
  // RaceResult has fields called `open` and `close` too; they are separate members, and values
  // given to one class do not reach the other.
  r.Behaviour<ArrivalGate>("ArrivalGate")
      .Field("arrivalTag", &ArrivalGate::arrivalTag)
      .Field("open", &ArrivalGate::open)
      .Field("close", &ArrivalGate::close)
      .Field("sound", &ArrivalGate::sound);
  // GameWin also has methods called `hide` and `wait`. Each pointer names the method of its own
  // class, so a change to one leaves the other alone.
  r.Behaviour<accdient>("accdient")
      .Field("camer", &accdient::camer)
      .Field("player", &accdient::player)
      .Field("map", &accdient::map)
      .Field("cambtn", &accdient::cambtn)
      .Field("controls", &accdient::controls)
      .Method("hide", &accdient::hide)
      .Method("wait", &accdient::wait);
  // Registered by class name alone. A member of this class would need its own Field or Method call
  // before it could be reached by name; the same holds for CutSceneCue.
  r.Behaviour<characterCollider>("characterCollider");
  r.Behaviour<CutSceneCue>("CutSceneCue");
}

// Holds the classes of game/frontend except TutorialScript, which is added in
// RegisterFrontendAndAudio, the function that calls this one.
void RegisterFrontend(engine::Registry& r) {
  // GameController has fields called `BGImage`, `LoadingAd` and `LoadingText` as well. They belong
  // to separate classes, so each set has to be filled for itself.
  r.Behaviour<LoadingScene>("LoadingScene")
      .Field("progressBar", &LoadingScene::progressBar)
      .Field("BGImage", &LoadingScene::BGImage)
      .Field("LoadingAd", &LoadingScene::LoadingAd)
      .Field("LoadingText", &LoadingScene::LoadingText)
      .Field("isAdDisplay", &LoadingScene::isAdDisplay);
  // The field `SettingPanel` has one n before the e and the method `SettingPannel` has two.
  // `rateUrl`, `moreGamesUrl` and `policyUrl` stand side by side, so check that string and pointer
  // still match after an edit. `backBUtton` has a capital U, which callers by name must copy.
  r.Behaviour<MainMenu>("MainMenu")
      .Field("menuPanel", &MainMenu::menuPanel)
      .Field("PolicyPanel", &MainMenu::PolicyPanel)
      .Field("SettingPanel", &MainMenu::SettingPanel)
      .Field("BGImage", &MainMenu::BGImage)
      .Field("levelpanel", &MainMenu::levelpanel)
      .Field("busOrder", &MainMenu::busOrder)
      .Field("bgs", &MainMenu::bgs)
      .Field("quit_Panel", &MainMenu::quit_Panel)
      .Field("rateUrl", &MainMenu::rateUrl)
      .Field("moreGamesUrl", &MainMenu::moreGamesUrl)
      .Field("policyUrl", &MainMenu::policyUrl)
      .Method("wait", &MainMenu::wait)
      .Method("CustumDisplayBanner", &MainMenu::CustumDisplayBanner)
      .Method("ok", &MainMenu::ok)
      .Method("notok", &MainMenu::notok)
      .Method("buttonClick", &MainMenu::buttonClick)
      .Method("PlayBtnUp", &MainMenu::PlayBtnUp)
      .Method("RateBtnUp", &MainMenu::RateBtnUp)
      .Method("FunBtnUp", &MainMenu::FunBtnUp)
      .Method("Policy", &MainMenu::Policy)
      .Method("Accept", &MainMenu::Accept)
      .Method("VisitWeb", &MainMenu::VisitWeb)
      .Method("SettingPannel", &MainMenu::SettingPannel)
      .Method("SettingBack", &MainMenu::SettingBack)
      .Method("quit_Yes", &MainMenu::quit_Yes)
      .Method("quit_No", &MainMenu::quit_No)
      .Method("backBUtton", &MainMenu::backBUtton)
      .Method("Exit", &MainMenu::Exit);
  // The two panels are fields and the four calls are methods. `Accept` is a method of MainMenu as
  // well, so the class of the object called decides which one runs.
  r.Behaviour<ConcentAndPolicy>("ConcentAndPolicy")
      .Field("consentPanel", &ConcentAndPolicy::consentPanel)
      .Field("privacyPanel", &ConcentAndPolicy::privacyPanel)
      .Method("Accept", &ConcentAndPolicy::Accept)
      .Method("Decline", &ConcentAndPolicy::Decline)
      .Method("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy)
      .Method("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
  // `Show` and `Hide` begin with capitals here, while accdient, GameWin and checkDistance register
  // a `hide` in small letters.
  r.Behaviour<ControlsPage>("ControlsPage")
      .Field("page", &ControlsPage::page)
      .Method("Show", &ControlsPage::Show)
      .Method("Hide", &ControlsPage::Hide);
  r.Behaviour<LevelFocusStart>("LevelFocusStart").Field("levels", &LevelFocusStart::levels);
  r.Behaviour<LevelSelectChoice>("LevelSelectChoice")
      .Field("label", &LevelSelectChoice::label)
      .Method("NextForm", &LevelSelectChoice::NextForm);
  // C++ does not let a field and a method of one class share a name. The fields `back` and `next`
  // therefore have to differ from the methods `back1` and `next1`, and `play` differs from `Play`
  // by case alone. `play1` looks like one of the numbered methods but is a field.
  r.Behaviour<levelselection1>("levelselection1")
      .Field("levels", &levelselection1::levels)
      .Field("locked", &levelselection1::locked)
      .Field("play", &levelselection1::play)
      .Field("loading", &levelselection1::loading)
      .Field("bg", &levelselection1::bg)
      .Field("sele", &levelselection1::sele)
      .Field("filling", &levelselection1::filling)
      .Field("back", &levelselection1::back)
      .Field("next", &levelselection1::next)
      .Field("play1", &levelselection1::play1)
      .Method("starting", &levelselection1::starting)
      .Method("next1", &levelselection1::next1)
      .Method("back1", &levelselection1::back1)
      .Method("select", &levelselection1::select)
      .Method("Play", &levelselection1::Play)
      .Method("wait", &levelselection1::wait)
      .Method("backlevl", &levelselection1::backlevl)
      .Method("stop", &levelselection1::stop)
      .Method("stop1", &levelselection1::stop1)
      .Method("stop2", &levelselection1::stop2);
  // `final`, `finals`, `finalss` and `finalsss` are four separate methods, told apart by the
  // number of letters s at the end. `final` is special in C++ only in certain positions, such as
  // after a class name being defined, so it is valid as a member name and in the pointer here.
  r.Behaviour<SelectionScene>("SelectionScene")
      .Field("locked", &SelectionScene::locked)
      .Field("loading", &SelectionScene::loading)
      .Field("back", &SelectionScene::back)
      .Field("next", &SelectionScene::next)
      .Field("play", &SelectionScene::play)
      .Field("backlev", &SelectionScene::backlev)
      .Field("beyond", &SelectionScene::beyond)
      .Method("nextB", &SelectionScene::nextB)
      .Method("backb", &SelectionScene::backb)
      .Method("finals", &SelectionScene::finals)
      .Method("final", &SelectionScene::final)
      .Method("LoadNextlevel", &SelectionScene::LoadNextlevel)
      .Method("backlevel", &SelectionScene::backlevel)
      .Method("finalss", &SelectionScene::finalss)
      .Method("finalsss", &SelectionScene::finalsss);
  // The number words have gaps: between `second` and `fiveteen` there is no entry for seven,
  // twelve or fourteen. `elaven` and `fiveteen` match the members letter by letter, and a caller
  // by name has to write them the same way.
  r.Behaviour<boatmove>("boatmove")
      .Field("boat", &boatmove::boat)
      .Field("levels", &boatmove::levels)
      .Field("locked", &boatmove::locked)
      .Method("second", &boatmove::second)
      .Method("third", &boatmove::third)
      .Method("four", &boatmove::four)
      .Method("five", &boatmove::five)
      .Method("six", &boatmove::six)
      .Method("eight", &boatmove::eight)
      .Method("nine", &boatmove::nine)
      .Method("ten", &boatmove::ten)
      .Method("elaven", &boatmove::elaven)
      .Method("thirteen", &boatmove::thirteen)
      .Method("fiveteen", &boatmove::fiveteen);
  // `backlevel` is written in full here and in SelectionScene, while levelselection and
  // levelselection1 register `backlevl`. The strings cannot be exchanged between these classes.
  r.Behaviour<LevelMapRoute>("LevelMapRoute")
      .Field("boat", &LevelMapRoute::boat)
      .Field("stops", &LevelMapRoute::stops)
      .Field("firstLevel", &LevelMapRoute::firstLevel)
      .Field("loading", &LevelMapRoute::loading)
      .Method("Reached", &LevelMapRoute::Reached)
      .Method("StartLevel", &LevelMapRoute::StartLevel)
      .Method("backlevel", &LevelMapRoute::backlevel);
  // One character shorter than levelselection1 and a class of its own. The two share nine method
  // names, among them `select`, `Play` and `stop2`; `ButtonScaling` is registered here alone and
  // `starting` there alone. A rename of a shared name in one chain does not carry over to the
  // other.
  r.Behaviour<levelselection>("levelselection")
      .Field("next", &levelselection::next)
      .Field("back", &levelselection::back)
      .Field("play1", &levelselection::play1)
      .Field("levels", &levelselection::levels)
      .Field("locked", &levelselection::locked)
      .Field("loading", &levelselection::loading)
      .Field("bg", &levelselection::bg)
      .Field("filling", &levelselection::filling)
      .Field("LoadingText", &levelselection::LoadingText)
      .Field("LoadingAdText", &levelselection::LoadingAdText)
      .Method("select", &levelselection::select)
      .Method("ButtonScaling", &levelselection::ButtonScaling)
      .Method("Play", &levelselection::Play)
      .Method("wait", &levelselection::wait)
      .Method("backlevl", &levelselection::backlevl)
      .Method("next1", &levelselection::next1)
      .Method("back1", &levelselection::back1)
      .Method("stop", &levelselection::stop)
      .Method("stop1", &levelselection::stop1)
      .Method("stop2", &levelselection::stop2);
  // This class and the four after it are registered by class name alone, so these calls offer no
  // value of theirs to be set by name.
  r.Behaviour<ScaleBtnEffect>("ScaleBtnEffect");
  r.Behaviour<ButtonEffect>("ButtonEffect");
  r.Behaviour<ArrowEffect>("ArrowEffect");
  r.Behaviour<DownArrowEffect>("DownArrowEffect");
  r.Behaviour<LeftArrowEffect>("LeftArrowEffect");
  // `direction` is registered for this class; bgScrollling, with three letters l in a row, has
  // `speed` alone.
  r.Behaviour<ScrollScript>("ScrollScript")
      .Field("speed", &ScrollScript::speed)
      .Field("direction", &ScrollScript::direction);
  r.Behaviour<bgScrollling>("bgScrollling").Field("speed", &bgScrollling::speed);
  // The type of `slideType` and `smooth` is taken from the member pointers, so a new type in the
  // class does not show up in these lines.
  r.Behaviour<UI_SlideIn>("UI_SlideIn")
      .Field("slideType", &UI_SlideIn::slideType)
      .Field("smooth", &UI_SlideIn::smooth)
      .Method("OpenWindow", &UI_SlideIn::OpenWindow)
      .Method("CloseWindow", &UI_SlideIn::CloseWindow);
  r.Behaviour<Drag>("Drag").Field("screenPoint", &Drag::screenPoint);
  // This class and SliderTextShowText both register `ShowValue`. They are told apart by their one
  // field, `add` here and `type` there.
  r.Behaviour<SliderTextShow>("SliderTextShow")
      .Field("add", &SliderTextShow::add)
      .Method("ShowValue", &SliderTextShow::ShowValue);
  r.Behaviour<SliderTextShowText>("SliderTextShowText")
      .Field("type", &SliderTextShowText::type)
      .Method("ShowValue", &SliderTextShowText::ShowValue);
  r.Behaviour<CollisionScript>("CollisionScript");
  // `Play` and `wait` are also methods of levelselection and levelselection1; here they lead to
  // textfield's own.
  r.Behaviour<textfield>("textfield")
      .Field("name", &textfield::name)
      .Field("okbutton", &textfield::okbutton)
      .Field("text1", &textfield::text1)
      .Method("Play", &textfield::Play)
      .Method("wait", &textfield::wait)
      .Method("menu", &textfield::menu);
  // `rateUsPopUp` is a field, while `ShowRateUsPopUp` and `ShowPopUp` are two different methods.
  // `rateUsLink` and `storeUrl` are separate fields, and GameController has a `storeUrl` of its
  // own, so a new value has to be given to each place that needs it.
  r.Behaviour<RateUsScript>("RateUsScript")
      .Field("blackTexture", &RateUsScript::blackTexture)
      .Field("rateUsPopUp", &RateUsScript::rateUsPopUp)
      .Field("isCounterBased", &RateUsScript::isCounterBased)
      .Field("rateUsLink", &RateUsScript::rateUsLink)
      .Field("afterHowMuchIteration", &RateUsScript::afterHowMuchIteration)
      .Field("storeUrl", &RateUsScript::storeUrl)
      .Method("ShowRateUsPopUp", &RateUsScript::ShowRateUsPopUp)
      .Method("ShowPopUp", &RateUsScript::ShowPopUp)
      .Method("rateUsButton", &RateUsScript::rateUsButton)
      .Method("WillRateUsLaterButton", &RateUsScript::WillRateUsLaterButton)
      .Method("HideRateUs", &RateUsScript::HideRateUs);
  r.Behaviour<FullScreenOption>("FullScreenOption");
  r.Behaviour<SetFPS>("SetFPS");
  r.Behaviour<CursorLockHide>("CursorLockHide");
  r.Behaviour<misc_toogleshadows>("misc_toogleshadows").Method("Toggle", &misc_toogleshadows::Toggle);
}

// Besides the classes of game/combat this group holds LevelComplete and shiphealth, whose headers
// are in game/missions.
void RegisterCombat(engine::Registry& r) {
  // `camin` and `camout` are fields; the calls that go by name are `camerzoomin` and
  // `camerzoomout`. `shoot` and `shootcount` are both methods, so a string cut short at `shoot`
  // still means a method, though another one.
  r.Behaviour<ShootFromMouse>("ShootFromMouse")
      .Field("camposition", &ShootFromMouse::camposition)
      .Field("camOriginalRotation", &ShootFromMouse::camOriginalRotation)
      .Field("projectile", &ShootFromMouse::projectile)
      .Field("weapon", &ShootFromMouse::weapon)
      .Field("spawnProjectilePosition", &ShootFromMouse::spawnProjectilePosition)
      .Field("projectileVelocity", &ShootFromMouse::projectileVelocity)
      .Field("projectileLife", &ShootFromMouse::projectileLife)
      .Field("lockControls", &ShootFromMouse::lockControls)
      .Field("toop", &ShootFromMouse::toop)
      .Field("cam", &ShootFromMouse::cam)
      .Field("weaponLight", &ShootFromMouse::weaponLight)
      .Field("smokeParticles", &ShootFromMouse::smokeParticles)
      .Field("fireparticeld", &ShootFromMouse::fireparticeld)
      .Field("camin", &ShootFromMouse::camin)
      .Field("camout", &ShootFromMouse::camout)
      .Method("up", &ShootFromMouse::up)
      .Method("down", &ShootFromMouse::down)
      .Method("right", &ShootFromMouse::right)
      .Method("left", &ShootFromMouse::left)
      .Method("stop", &ShootFromMouse::stop)
      .Method("shoot", &ShootFromMouse::shoot)
      .Method("shootcount", &ShootFromMouse::shootcount)
      .Method("camerzoomin", &ShootFromMouse::camerzoomin)
      .Method("camerzoomout", &ShootFromMouse::camerzoomout);
  // Here `shoot` is a field, whereas in ShootFromMouse the same word is a method.
  r.Behaviour<remainshoot>("remainshoot").Field("shoot", &remainshoot::shoot);
  // Shares seven field names with ShootFromMouse, such as `projectile`, `weapon` and
  // `lockControls`, but registers no methods. A value meant for both classes has to be given to
  // each.
  r.Behaviour<ShootFromMouse1>("ShootFromMouse1")
      .Field("projectile", &ShootFromMouse1::projectile)
      .Field("weapon", &ShootFromMouse1::weapon)
      .Field("spawnProjectilePosition", &ShootFromMouse1::spawnProjectilePosition)
      .Field("projectileVelocity", &ShootFromMouse1::projectileVelocity)
      .Field("projectileLife", &ShootFromMouse1::projectileLife)
      .Field("smokeParticles", &ShootFromMouse1::smokeParticles)
      .Field("shotSound", &ShootFromMouse1::shotSound)
      .Field("lockControls", &ShootFromMouse1::lockControls)
      .Field("aimDistance", &ShootFromMouse1::aimDistance);
  // `Commander` and `Soldier` begin with capitals and the other three fields with small letters;
  // the strings have to keep that.
  r.Behaviour<Spawner>("Spawner")
      .Field("spawnDelay", &Spawner::spawnDelay)
      .Field("squadSize", &Spawner::squadSize)
      .Field("timer", &Spawner::timer)
      .Field("Commander", &Spawner::Commander)
      .Field("Soldier", &Spawner::Soldier);
  r.Behaviour<SpawnCasters>("SpawnCasters")
      .Field("casters", &SpawnCasters::casters)
      .Field("line", &SpawnCasters::line)
      .Field("randomSeed", &SpawnCasters::randomSeed);
  // `Reload` is the one method with a name, beside the fields `reloadTime`, `autoReload` and
  // `reloadSound`. Many settings have a close neighbour, such as `fireRate` and `burstRate` or
  // `clipSize` and `totalClips`. A pointer set against the wrong string can still build, so
  // compare both halves of each line after an edit.
  r.Behaviour<GunController>("GunController")
      .Field("shooter", &GunController::shooter)
      .Field("gunName", &GunController::gunName)
      .Field("muzzleTip", &GunController::muzzleTip)
      .Field("fireRate", &GunController::fireRate)
      .Field("fireMode", &GunController::fireMode)
      .Field("burstRate", &GunController::burstRate)
      .Field("fireRange", &GunController::fireRange)
      .Field("baseDamage", &GunController::baseDamage)
      .Field("clipSize", &GunController::clipSize)
      .Field("totalClips", &GunController::totalClips)
      .Field("reloadTime", &GunController::reloadTime)
      .Field("autoReload", &GunController::autoReload)
      .Field("shotVolume", &GunController::shotVolume)
      .Field("shotSound", &GunController::shotSound)
      .Field("reloadSound", &GunController::reloadSound)
      .Field("outOfAmmoSound", &GunController::outOfAmmoSound)
      .Field("hitLayers", &GunController::hitLayers)
      .Field("hitParticle", &GunController::hitParticle)
      .Field("shootingEmitter", &GunController::shootingEmitter)
      .Field("capsuleEmitter", &GunController::capsuleEmitter)
      .Field("traceFire", &GunController::traceFire)
      .Field("shotLight", &GunController::shotLight)
      .Field("unlimited", &GunController::unlimited)
      .Method("Reload", &GunController::Reload);
  r.Behaviour<GunParticles>("GunParticles").Method("ChangeState", &GunParticles::ChangeState);
  r.Behaviour<ShotLight>("ShotLight").Field("time", &ShotLight::time);
  // `aimDistance` is a field of ShootFromMouse1 too; the two are set apart from each other.
  r.Behaviour<GunAim>("GunAim")
      .Field("gun", &GunAim::gun)
      .Field("model", &GunAim::model)
      .Field("ammoText", &GunAim::ammoText)
      .Field("aimDistance", &GunAim::aimDistance);
  // MineBomb registers an `Explosion` as well, as a field of its own.
  r.Behaviour<LevelComplete>("LevelComplete").Field("Explosion", &LevelComplete::Explosion);
  // Several methods come in pairs where a final 1 makes the difference: `damagehealth` and
  // `damagehealth1`, `wait` and `wait1`. The field `fires` and the method `gameover` carry the
  // names of two classes registered in RegisterHazards; the `shiphealth::` in front is what
  // selects the members.
  r.Behaviour<shiphealth>("shiphealth")
      .Field("bar", &shiphealth::bar)
      .Field("playerbar", &shiphealth::playerbar)
      .Field("toop", &shiphealth::toop)
      .Field("enemybar", &shiphealth::enemybar)
      .Field("controls", &shiphealth::controls)
      .Field("one", &shiphealth::one)
      .Field("two", &shiphealth::two)
      .Field("arr", &shiphealth::arr)
      .Field("fires", &shiphealth::fires)
      .Field("truck", &shiphealth::truck)
      .Field("check", &shiphealth::check)
      .Method("damagehealth", &shiphealth::damagehealth)
      .Method("damagehealth1", &shiphealth::damagehealth1)
      .Method("ok", &shiphealth::ok)
      .Method("ok1", &shiphealth::ok1)
      .Method("ist", &shiphealth::ist)
      .Method("second", &shiphealth::second)
      .Method("wait", &shiphealth::wait)
      .Method("wait1", &shiphealth::wait1)
      .Method("gameover", &shiphealth::gameover);
}

// The eight classes here all have their headers in game/missions. Five of them register a method
// called `wait`, so that name says nothing without the class it is called on.
void RegisterHazards(engine::Registry& r) {
  // This is the class, not the method of shiphealth with the same name. `enterwait` and `wait` are
  // two methods. `fire` is a method here and a field in enemyhealth and damager.
  r.Behaviour<gameover>("gameover")
      .Field("controls", &gameover::controls)
      .Field("timer", &gameover::timer)
      .Field("cambtn", &gameover::cambtn)
      .Field("refres", &gameover::refres)
      .Field("cam1", &gameover::cam1)
      .Field("particels", &gameover::particels)
      .Field("lives", &gameover::lives)
      .Method("enterwait", &gameover::enterwait)
      .Method("wait", &gameover::wait)
      .Method("fire", &gameover::fire);
  r.Behaviour<gameoverTrigger>("gameoverTrigger");
  // `fir` is the field; the longer `fires` is the class itself and also the name of a field in
  // shiphealth.
  r.Behaviour<fires>("fires")
      .Field("fir", &fires::fir)
      .Field("controls", &fires::controls)
      .Field("timer", &fires::timer)
      .Method("wait", &fires::wait);
  r.Behaviour<terrainGameOver>("terrainGameOver");
  // `wait` and `wait1` to `wait4` are five separate methods. If one is dropped or renumbered, a
  // caller that still uses the old string is left without its method, and the build gives no sign
  // of it.
  r.Behaviour<enemyhealth>("enemyhealth")
      .Field("barfilling", &enemyhealth::barfilling)
      .Field("player", &enemyhealth::player)
      .Field("winpoint", &enemyhealth::winpoint)
      .Field("fire", &enemyhealth::fire)
      .Field("cars", &enemyhealth::cars)
      .Method("wait", &enemyhealth::wait)
      .Method("wait1", &enemyhealth::wait1)
      .Method("wait2", &enemyhealth::wait2)
      .Method("wait3", &enemyhealth::wait3)
      .Method("wait4", &enemyhealth::wait4);
  // The field is `bar` here but `barfilling` in enemyhealth; damager has both `bar` and `bar1`.
  r.Behaviour<PlayerHealth>("PlayerHealth")
      .Field("bar", &PlayerHealth::bar)
      .Field("aicar", &PlayerHealth::aicar)
      .Field("sparks", &PlayerHealth::sparks);
  // `line`, `line1` and `line2` are three fields, and as the first has no digit, `line2` is the
  // third. `bar` and `bar1` follow the same pattern, and so do the methods `wait` and `wait1`.
  r.Behaviour<damager>("damager")
      .Field("bar", &damager::bar)
      .Field("man", &damager::man)
      .Field("fire", &damager::fire)
      .Field("bar1", &damager::bar1)
      .Field("line", &damager::line)
      .Field("line1", &damager::line1)
      .Field("line2", &damager::line2)
      .Field("controls", &damager::controls)
      .Method("wait1", &damager::wait1)
      .Method("wait", &damager::wait)
      .Method("hidecontrols", &damager::hidecontrols);
  // `Target` has a capital T, while lookat, finding and ArrowFocus register `target`.
  r.Behaviour<attack>("attack").Field("Target", &attack::Target).Method("wait", &attack::wait);
}

// The classes that alternate between two tweens depend on this group: completion strings such as
// "moveDown" name methods that are registered here. Classes that ask for one tween from Start or
// Update, such as cartrye and move, get by with the class name or a few fields. The other classes
// of game/motion are in RegisterRotatorsAndPointers.
void RegisterMotion(engine::Registry& r) {
  // `stop2` and `stop3` are the strings Start and Down pass to MoveWin for the tween's completion.
  // The order of `car` matters: stop2 frees entry 0 on each level and chooses the others by index,
  // so on level 12 it frees entries 20 to 24 as well. MoveWin is private and could not be named
  // here.
  r.Behaviour<moveup>("moveup")
      .Field("camer", &moveup::camer)
      .Field("win", &moveup::win)
      .Field("arrow", &moveup::arrow)
      .Field("car", &moveup::car)
      .Method("Down", &moveup::Down)
      .Method("stop2", &moveup::stop2)
      .Method("stop3", &moveup::stop3);
  // The cycle needs both names: `moveDown` carries it on from local y 12.75 and `startMoving` from
  // 9.12.
  r.Behaviour<loopro>("loopro")
      .Method("startMoving", &loopro::startMoving)
      .Method("moveDown", &loopro::moveDown);
  // The spin set going by Start uses neither method. The names serve the swing between -20 and -70
  // degrees, which keeps itself going once one of the two has been called.
  r.Behaviour<looproat>("looproat")
      .Method("startMoving", &looproat::startMoving)
      .Method("moveDown", &looproat::moveDown);
  // Same method names as looproat, but this swing runs between -100 and -160 degrees, and Start
  // moves the object where looproat's turns it.
  r.Behaviour<looproat1>("looproat1")
      .Method("startMoving", &looproat1::startMoving)
      .Method("moveDown", &looproat1::moveDown);
  // Start calls startMoving directly, so the first rise does not depend on these names. The first
  // step to go through a string is `moveDown`, at the end of that rise.
  r.Behaviour<jack>("jack").Method("startMoving", &jack::startMoving).Method("moveDown", &jack::moveDown);
  // No height is registered, because both methods take the heights from the level: level 6 runs
  // between -0.2 and -1.3, and levels other than 6 and 7 between -0.5 and -1.25.
  r.Behaviour<jack1>("jack1").Method("startMoving", &jack1::startMoving).Method("moveDown", &jack1::moveDown);
  // The arrow names and target distances are in a constant table in move.cpp, so there is no field
  // to set. A fourth arrow means a new row there, not a change here.
  r.Behaviour<move>("move");
  // Fields left alone keep their defaults, which ask for a one-second turn about x to 0 degrees
  // without delay. `timeOrSpeed` decides how `ThatValueTime` is read: 2 means two seconds with
  // "time" and two degrees a second with "speed".
  r.Behaviour<moveTOO>("moveTOO")
      .Field("axis", &moveTOO::axis)
      .Field("value", &moveTOO::value)
      .Field("timeOrSpeed", &moveTOO::timeOrSpeed)
      .Field("ThatValueTime", &moveTOO::ThatValueTime)
      .Field("delay", &moveTOO::delay);
  r.Behaviour<MOVETRYE>("MOVETRYE");
  // The choice of levels 2 and 11 is made in Start, so the registration does not depend on the
  // level.
  r.Behaviour<updown>("updown");
  // `lady` is read on level 10 alone. If it is not set there, the walk still starts.
  r.Behaviour<walk>("walk").Field("lady", &walk::lady);
  // Start reads both references only when the game's `count` is 2. The tween it starts afterwards
  // moves the object that carries this behaviour and does not use them.
  r.Behaviour<dogdown>("dogdown").Field("dog", &dogdown::dog).Field("dog1", &dogdown::dog1);
  r.Behaviour<dogmove>("dogmove");
  // carmove2 and carsmove1 find their cars by the object names "Car_7" and "Car_6", so they have
  // no reference to register. Renaming one of those objects cuts it off from its drive.
  r.Behaviour<carmove2>("carmove2");
  r.Behaviour<carsmove1>("carsmove1");
  // cartrye and loadingrota keep their speeds, 300 and 100 degrees a second, as numbers in Start,
  // so neither can be tuned by name.
  r.Behaviour<cartrye>("cartrye");
  r.Behaviour<loadingrota>("loadingrota");
  r.Behaviour<FinishMove>("FinishMove")
      .Method("MoveLeft", &FinishMove::MoveLeft)
      .Method("MoveRight", &FinishMove::MoveRight);
  // `drop2` needs its entry because it is called by name once the first lid is open. With
  // `init_drop` registered as well, the opening can also be started by name.
  r.Behaviour<animation_drop_garbage>("animation_drop_garbage")
      .Method("init_drop", &animation_drop_garbage::init_drop)
      .Method("drop2", &animation_drop_garbage::drop2);
}

// Runs RegisterFrontend first and then adds the tutorial, the blinking text and the two sound
// classes. Register calls this function and not RegisterFrontend; calling both would register the
// menu classes twice.
void RegisterFrontendAndAudio(engine::Registry& r) {
  RegisterFrontend(r);
  // `SkipButton` is the field and `skipButtonfunction` the method, with a small s at the start and
  // a small f inside. `Gameplay` and `GameplayAllData` are two fields; GameWin writes its own
  // field `GamePlay`, with a capital P.
  r.Behaviour<TutorialScript>("TutorialScript")
      .Field("TutorialPanel", &TutorialScript::TutorialPanel)
      .Field("SkipButton", &TutorialScript::SkipButton)
      .Field("ReadyPanel", &TutorialScript::ReadyPanel)
      .Field("ControlsCanvas", &TutorialScript::ControlsCanvas)
      .Field("Gameplay", &TutorialScript::Gameplay)
      .Field("GameplayAllData", &TutorialScript::GameplayAllData)
      .Field("Boat", &TutorialScript::Boat)
      .Field("BGImage", &TutorialScript::BGImage)
      .Field("Objective", &TutorialScript::Objective)
      .Method("TutorialBegins", &TutorialScript::TutorialBegins)
      .Method("skipButtonfunction", &TutorialScript::skipButtonfunction)
      .Method("StartGame", &TutorialScript::StartGame)
      .Method("ActiveGame", &TutorialScript::ActiveGame);
  // BlinkEffect and MineBomb register a method `blink` too, while TimeHandler's is called
  // `blinkEffect`.
  r.Behaviour<Blinktext>("Blinktext").Method("blink", &Blinktext::blink);
  // One name in this chain differs from its member: `Play_Sound` leads to PlaySoundByNumber.
  // Callers by name use the string, so a search for the C++ name alone will miss them.
  // `SoundToggle`, `MusicToggle` and `VibrationToggle` are fields; the methods beside them end in
  // `Controller`.
  r.Behaviour<SoundsManager>("SoundsManager")
      .Field("Settings", &SoundsManager::Settings)
      .Field("SoundsSlider", &SoundsManager::SoundsSlider)
      .Field("MusicSlider", &SoundsManager::MusicSlider)
      .Field("Audio_Mixer", &SoundsManager::Audio_Mixer)
      .Field("MainMenuMusic", &SoundsManager::MainMenuMusic)
      .Field("GamePlayMusic", &SoundsManager::GamePlayMusic)
      .Field("MusicSource", &SoundsManager::MusicSource)
      .Field("ButtonSound", &SoundsManager::ButtonSound)
      .Field("PlayButtonSound", &SoundsManager::PlayButtonSound)
      .Field("N_P_ButtonSound", &SoundsManager::N_P_ButtonSound)
      .Field("LevelComplete_DS", &SoundsManager::LevelComplete_DS)
      .Field("LevelFail_DS", &SoundsManager::LevelFail_DS)
      .Field("PickupSound", &SoundsManager::PickupSound)
      .Field("MusicToggle", &SoundsManager::MusicToggle)
      .Field("SoundToggle", &SoundsManager::SoundToggle)
      .Field("VibrationToggle", &SoundsManager::VibrationToggle)
      .Method("Play_Sound", &SoundsManager::PlaySoundByNumber)
      .Method("SettingsPanel", &SoundsManager::SettingsPanel)
      .Method("SettingsPanelOk", &SoundsManager::SettingsPanelOk)
      .Method("MusicController", &SoundsManager::MusicController)
      .Method("SoundController", &SoundsManager::SoundController)
      .Method("VibrationController", &SoundsManager::VibrationController)
      .Method("SetSoundsLevel", &SoundsManager::SetSoundsLevel)
      .Method("SetMusicLevel", &SoundsManager::SetMusicLevel);
  r.Behaviour<BgSoundController>("BgSoundController");
}

// MobAdsNetwork and AdsCallingScript offer similar calls under different spellings: `showBanner`
// and `ShowInterstitial` in the first, `ShowBanner` and `ShowIntersitial` in the second.
// `InitializeAds` and `HideBanner` are written alike in both, so there the object called makes the
// difference.
void RegisterServices(engine::Registry& r) {
  // The ids, the package name and the store prefix are fields of the object, so their values can
  // change without an edit here. The three fields ending in `Used` are separate, one for each kind
  // of ad. `RateUs` is this class's method; GameController has its own `rateus` in small letters.
  r.Behaviour<MobAdsNetwork>("MobAdsNetwork")
      .Field("BannerID", &MobAdsNetwork::BannerID)
      .Field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId)
      .Field("PackageName", &MobAdsNetwork::PackageName)
      .Field("InterstitialIds", &MobAdsNetwork::InterstitialIds)
      .Field("StoreUrlPrefix", &MobAdsNetwork::StoreUrlPrefix)
      .Field("bannerUsed", &MobAdsNetwork::bannerUsed)
      .Field("intersitialUsed", &MobAdsNetwork::intersitialUsed)
      .Field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed)
      .Method("InitializeAds", &MobAdsNetwork::InitializeAds)
      .Method("showBanner", &MobAdsNetwork::showBanner)
      .Method("HideBanner", &MobAdsNetwork::HideBanner)
      .Method("ShowInterstitial", &MobAdsNetwork::ShowInterstitial)
      .Method("RateUs", &MobAdsNetwork::RateUs);
  // Letter case varies inside these names: `Levelfailed` has a small f, while `LevelCleared` and
  // `LevelClicked` have a capital C.
  r.Behaviour<ReportEvents>("ReportEvents")
      .Field("levelNo", &ReportEvents::levelNo)
      .Method("PlayClicked", &ReportEvents::PlayClicked)
      .Method("LevelClicked", &ReportEvents::LevelClicked)
      .Method("PauseClicked", &ReportEvents::PauseClicked)
      .Method("ResumeClicked", &ReportEvents::ResumeClicked)
      .Method("Levelfailed", &ReportEvents::Levelfailed)
      .Method("LevelCleared", &ReportEvents::LevelCleared)
      .Method("GameplayStarted", &ReportEvents::GameplayStarted)
      .Method("GameQuited", &ReportEvents::GameQuited);
  // `failCOunt` has a capital O inside and `successCount` does not. `ShowRewardedAd`,
  // `RewardSuccessfull` and `RewardFailed` are three methods, each with its own entry.
  r.Behaviour<AdsCallingScript>("AdsCallingScript")
      .Field("successCount", &AdsCallingScript::successCount)
      .Field("failCOunt", &AdsCallingScript::failCOunt)
      .Method("InitializeAds", &AdsCallingScript::InitializeAds)
      .Method("ShowIntersitial", &AdsCallingScript::ShowIntersitial)
      .Method("ShowBanner", &AdsCallingScript::ShowBanner)
      .Method("HideBanner", &AdsCallingScript::HideBanner)
      .Method("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd)
      .Method("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull)
      .Method("RewardFailed", &AdsCallingScript::RewardFailed);
}

// Spinning props, things that face a target, and the pointers that show the player the way.
void RegisterRotatorsAndPointers(engine::Registry& r) {
  // Three class names here begin with LoopRotate. This one registers `posit`, LoopRotateZee
  // nothing beyond its name, and LoopRotate_X two fields and the method `rotate_round`.
  r.Behaviour<LoopRotate>("LoopRotate").Field("posit", &LoopRotate::posit);
  r.Behaviour<LoopRotateZee>("LoopRotateZee");
  r.Behaviour<LoopRotate_X>("LoopRotate_X")
      .Field("speed", &LoopRotate_X::speed)
      .Field("count", &LoopRotate_X::count)
      .Method("rotate_round", &LoopRotate_X::rotate_round);
  // `Rotate` and `rotate` are two classes whose names differ in case alone, so names have to be
  // compared with their case kept for both to be reachable. Rotation is a third class.
  r.Behaviour<Rotate>("Rotate").Field("rotationsPerSecond", &Rotate::rotationsPerSecond);
  r.Behaviour<Rotation>("Rotation");
  r.Behaviour<StopRotation>("StopRotation");
  // The step of 2 degrees a frame is a constant in rotate.cpp, so there is no speed to set, unlike
  // `rotationsPerSecond` in Rotate.
  r.Behaviour<rotate>("rotate");
  // `speed` is 0 unless it is set, and then the object does not slide sideways. A negative value
  // slides it the other way.
  r.Behaviour<lookat>("lookat").Field("target", &lookat::target).Field("speed", &lookat::speed);
  // The target is `mainTarget` here and `target` in lookat, although both classes have a `speed`.
  r.Behaviour<Look_AtRight>("Look_AtRight")
      .Field("mainTarget", &Look_AtRight::mainTarget)
      .Field("speed", &Look_AtRight::speed);
  r.Behaviour<ArrowLookAt>("ArrowLookAt").Field("point", &ArrowLookAt::point);
  r.Behaviour<LapPointer>("LapPointer")
      .Field("points", &LapPointer::points)
      .Field("reach", &LapPointer::reach);
  // IntelliderCovenx registers the same two fields and adds `max` and `min`. `LightTarget` is also
  // a field of SmoothShadowFollow.
  r.Behaviour<IntelliderCircle>("IntelliderCircle")
      .Field("LightTarget", &IntelliderCircle::LightTarget)
      .Field("mCollider", &IntelliderCircle::mCollider);
  r.Behaviour<IntelliderCovenx>("IntelliderCovenx")
      .Field("LightTarget", &IntelliderCovenx::LightTarget)
      .Field("mCollider", &IntelliderCovenx::mCollider)
      .Field("max", &IntelliderCovenx::max)
      .Field("min", &IntelliderCovenx::min);
  // Both references are needed: if either is empty, Update returns early and `part` keeps the
  // active state it has.
  r.Behaviour<boas>("boas").Field("part", &boas::part).Field("car", &boas::car);
  // Update overwrites `xeuler` every frame while `player` is set, so a value given to it by name
  // lasts until the first Update. The other numbers are not touched there.
  r.Behaviour<poistion>("poistion")
      .Field("player", &poistion::player)
      .Field("xeuler", &poistion::xeuler)
      .Field("posx", &poistion::posx)
      .Field("posy", &poistion::posy)
      .Field("posz", &poistion::posz)
      .Field("yeuler", &poistion::yeuler);
  // `count_objects` is a result more than a setting: the walk adds 1 for each object it visits and
  // starts from the value already there, 0 by default. With 5 given beforehand and three objects
  // visited, the log reports 8.
  r.Behaviour<mesher>("mesher").Field("XXX", &mesher::XXX).Field("count_objects", &mesher::count_objects);
  r.Behaviour<Testscript>("Testscript")
      .Field("anim", &Testscript::anim)
      .Field("counter", &Testscript::counter);
  r.Behaviour<ArrowHandler>("ArrowHandler").Field("arrow", &ArrowHandler::arrow);
  // The order of both lists matters. `indicat` entry 0 serves `indicate` 1 and entry 1 serves 2;
  // `arrows` entry k is the ring faced when k rings have been collected, with k from 0 to 16.
  r.Behaviour<arrrows>("arrrows").Field("arrows", &arrrows::arrows).Field("indicat", &arrrows::indicat);
  // `Incident` begins with a capital and `target` with a small letter.
  r.Behaviour<ArrowFocus>("ArrowFocus")
      .Field("target", &ArrowFocus::target)
      .Field("Incident", &ArrowFocus::Incident);
  r.Behaviour<arrowmove>("arrowmove");
  r.Behaviour<LevelPointers>("LevelPointers");
}

// Blinking, shaking, scrolling and recolouring props, and the full-screen effects.
void RegisterEffects(engine::Registry& r) {
  // `time` is a field of lightseffect, TimeHandler, ShotLight and Bridg as well, each with its own
  // value. `check` is likewise a field of cameractive and shiphealth.
  r.Behaviour<BlinkEffect>("BlinkEffect")
      .Field("mate", &BlinkEffect::mate)
      .Field("check", &BlinkEffect::check)
      .Field("time", &BlinkEffect::time)
      .Method("blink", &BlinkEffect::blink);
  r.Behaviour<lightseffect>("lightseffect")
      .Field("lig", &lightseffect::lig)
      .Field("lig1", &lightseffect::lig1)
      .Field("time", &lightseffect::time)
      .Method("lighting", &lightseffect::lighting);
  // cameffect and cannaeffect have similar names and the same single method, `wait`, so make sure
  // an edit lands on the right one.
  r.Behaviour<cameffect>("cameffect").Method("wait", &cameffect::wait);
  r.Behaviour<cannaeffect>("cannaeffect").Method("wait", &cannaeffect::wait);
  // `particels` and `partic` are two fields, and gameover has a `particels` of its own.
  r.Behaviour<BarrelEffect>("BarrelEffect")
      .Field("truck", &BarrelEffect::truck)
      .Field("particels", &BarrelEffect::particels)
      .Field("partic", &BarrelEffect::partic)
      .Field("count", &BarrelEffect::count)
      .Field("i", &BarrelEffect::i)
      .Method("wait", &BarrelEffect::wait);
  r.Behaviour<repeattex>("repeattex")
      .Field("scrollSpeed", &repeattex::scrollSpeed)
      .Field("offset", &repeattex::offset)
      .Field("rend", &repeattex::rend);
  // Three classes share the field name `array`. This one registers nothing else,
  // randomize_color_everysec adds `size` and the method `change`, and randomize_by_num has those
  // and further fields such as `mats`.
  r.Behaviour<randomize_color>("randomize_color").Field("array", &randomize_color::array);
  r.Behaviour<randomize_color_everysec>("randomize_color_everysec")
      .Field("array", &randomize_color_everysec::array)
      .Field("size", &randomize_color_everysec::size)
      .Method("change", &randomize_color_everysec::change);
  r.Behaviour<randomize_by_num>("randomize_by_num")
      .Field("array", &randomize_by_num::array)
      .Field("no", &randomize_by_num::no)
      .Field("size", &randomize_by_num::size)
      .Field("mats", &randomize_by_num::mats)
      .Method("change", &randomize_by_num::change);
  // `deleteAfterChilderen` contains the whole of `deleteAfter`, so a text search for the shorter
  // name finds both fields.
  r.Behaviour<DeleteOverTime>("DeleteOverTime")
      .Field("deleteAfter", &DeleteOverTime::deleteAfter)
      .Field("deleteAfterChilderen", &DeleteOverTime::deleteAfterChilderen);
  // The field names here all begin with capitals, and the strings have to keep them.
  r.Behaviour<Clay_Shader>("Clay_Shader")
      .Field("Background", &Clay_Shader::Background)
      .Field("DotSize", &Clay_Shader::DotSize)
      .Field("Inverse", &Clay_Shader::Inverse)
      .Field("Threshold", &Clay_Shader::Threshold)
      .Field("TimeX", &Clay_Shader::TimeX);
  // `fadeToReset` and `fadeTime` are separate fields, and RateUsScript has a `blackTexture` of its
  // own.
  r.Behaviour<FadeToBlack>("FadeToBlack")
      .Field("fadeToReset", &FadeToBlack::fadeToReset)
      .Field("fadeTime", &FadeToBlack::fadeTime)
      .Field("blackTexture", &FadeToBlack::blackTexture)
      .Field("alphaFadeValue", &FadeToBlack::alphaFadeValue);
}

// The computer riders, the finish line and the ranking board of the bike race.
void RegisterRacing(engine::Registry& r) {
  // `turnPoints_offset`, `time_to_recover_MIN`, `time_to_recover_MAX` and `distanceFindFromPoint`
  // are registered again for bikeAI1 and bikeAIv2. Each class has its own members, so tuning one
  // set by name leaves the others as they are.
  r.Behaviour<AIpts>("AIpts")
      .Field("turnPoints_offset", &AIpts::turnPoints_offset)
      .Field("time_to_recover_MIN", &AIpts::time_to_recover_MIN)
      .Field("time_to_recover_MAX", &AIpts::time_to_recover_MAX)
      .Field("distanceFindFromPoint", &AIpts::distanceFindFromPoint)
      .Field("AI_points_give", &AIpts::AI_points_give);
  // `straight` is followed by `straight2` and `straight3`; there is no `straight1` to call.
  r.Behaviour<bikeAI1>("bikeAI1")
      .Field("bikeControl", &bikeAI1::bikeControl)
      .Field("index", &bikeAI1::index)
      .Field("turnPoints_offset", &bikeAI1::turnPoints_offset)
      .Field("time_to_recover_MIN", &bikeAI1::time_to_recover_MIN)
      .Field("time_to_recover_MAX", &bikeAI1::time_to_recover_MAX)
      .Field("distanceFindFromPoint", &bikeAI1::distanceFindFromPoint)
      .Method("dont_change_my_rot", &bikeAI1::dont_change_my_rot)
      .Method("init_values", &bikeAI1::init_values)
      .Method("straight", &bikeAI1::straight)
      .Method("straight2", &bikeAI1::straight2)
      .Method("straight3", &bikeAI1::straight3);
  // The fields are the same as for bikeAI1, and so are the methods apart from
  // `dont_change_my_rot`, which is registered there alone. A renamed shared member means an edit
  // in both chains.
  r.Behaviour<bikeAIv2>("bikeAIv2")
      .Field("bikeControl", &bikeAIv2::bikeControl)
      .Field("index", &bikeAIv2::index)
      .Field("turnPoints_offset", &bikeAIv2::turnPoints_offset)
      .Field("time_to_recover_MIN", &bikeAIv2::time_to_recover_MIN)
      .Field("time_to_recover_MAX", &bikeAIv2::time_to_recover_MAX)
      .Field("distanceFindFromPoint", &bikeAIv2::distanceFindFromPoint)
      .Method("init_values", &bikeAIv2::init_values)
      .Method("straight", &bikeAIv2::straight)
      .Method("straight2", &bikeAIv2::straight2)
      .Method("straight3", &bikeAIv2::straight3);
  // `sorter_alpha` and `sorter_alpha_next2` are the two calls by name. `min_ACCII` and `max_ACCII`
  // end in a double I, which the strings must keep.
  r.Behaviour<SortMyWayZee>("SortMyWayZee")
      .Field("NameOfParent", &SortMyWayZee::NameOfParent)
      .Field("fromThis", &SortMyWayZee::fromThis)
      .Field("min_ACCII", &SortMyWayZee::min_ACCII)
      .Field("max_ACCII", &SortMyWayZee::max_ACCII)
      .Method("sorter_alpha", &SortMyWayZee::sorter_alpha)
      .Method("sorter_alpha_next2", &SortMyWayZee::sorter_alpha_next2);
  // `second` is a field here, while shiphealth and boatmove register a method of that name.
  r.Behaviour<collider_to_create_finish_line>("collider_to_create_finish_line")
      .Field("second", &collider_to_create_finish_line::second)
      .Field("once", &collider_to_create_finish_line::once)
      .Field("rank", &collider_to_create_finish_line::rank);
  // BOARD registers a `SetData` too. Each one has the parameters of its own declaration, so a
  // caller written for one may not fit the other.
  r.Behaviour<Ranking_list>("Ranking_list").Method("SetData", &Ranking_list::SetData);
  r.Behaviour<RaceResult>("RaceResult")
      .Field("player", &RaceResult::player)
      .Field("riders", &RaceResult::riders)
      .Field("open", &RaceResult::open)
      .Field("close", &RaceResult::close);
  // The underscore at the end of `RANKS_` belongs to the name.
  r.Behaviour<BOARD>("BOARD").Field("RANKS_", &BOARD::RANKS_).Method("SetData", &BOARD::SetData);
}

// The parking point, the ring course and its pickups, and the jet ski's rider, stunts and slow motion.
void RegisterParkingRingsAndJetSki(engine::Registry& r) {
  // `free`, `free1` and `free2` are methods of this class; the pointer names the member, so the C
  // library's `free` is not involved. `wait`, `wait1` and `wait2` are three more separate calls.
  // `xDist` has a small x and `X_euler` a capital one, here and in echeckingdistanc.
  r.Behaviour<checkDistance>("checkDistance")
      .Field("player", &checkDistance::player)
      .Field("bar", &checkDistance::bar)
      .Field("filling", &checkDistance::filling)
      .Field("map", &checkDistance::map)
      .Field("cambtn", &checkDistance::cambtn)
      .Field("refers", &checkDistance::refers)
      .Field("camers", &checkDistance::camers)
      .Field("anim", &checkDistance::anim)
      .Field("points", &checkDistance::points)
      .Field("controls", &checkDistance::controls)
      .Field("xDist", &checkDistance::xDist)
      .Field("X_euler", &checkDistance::X_euler)
      .Method("hide", &checkDistance::hide)
      .Method("unhide", &checkDistance::unhide)
      .Method("wait", &checkDistance::wait)
      .Method("wait1", &checkDistance::wait1)
      .Method("wait2", &checkDistance::wait2)
      .Method("complete", &checkDistance::complete)
      .Method("free", &checkDistance::free)
      .Method("free1", &checkDistance::free1)
      .Method("free2", &checkDistance::free2)
      .Method("showChart", &checkDistance::showChart);
  // `onParked` is a field and `Parked` the method, so a caller by name has to use the shorter
  // word.
  r.Behaviour<LifterBay>("LifterBay")
      .Field("player", &LifterBay::player)
      .Field("reach", &LifterBay::reach)
      .Field("delay", &LifterBay::delay)
      .Field("shown", &LifterBay::shown)
      .Field("onParked", &LifterBay::onParked)
      .Method("Parked", &LifterBay::Parked);
  // arrrows registers fields called `arrows` and `indicat` as well. Filling the lists of one class
  // does not fill those of the other. `pass`, `coins` and `levelClear` are the methods.
  r.Behaviour<rings_collect>("rings_collect")
      .Field("arrows", &rings_collect::arrows)
      .Field("sound", &rings_collect::sound)
      .Field("indicat", &rings_collect::indicat)
      .Method("pass", &rings_collect::pass)
      .Method("coins", &rings_collect::coins)
      .Method("levelClear", &rings_collect::levelClear);
  // `timers` has an s at the end, while Bridg, fires and gameover register a `timer`.
  r.Behaviour<timerincrease>("timerincrease")
      .Field("timers", &timerincrease::timers)
      .Field("sound", &timerincrease::sound)
      .Method("wait", &timerincrease::wait);
  r.Behaviour<moneybox>("moneybox");
  // `race` and `racedown`, `brake` and `brakedown`, `left` and `leftdown`, `right` and `rightdown`
  // are pairs of separate methods, so binding one does not bind its partner. `for1` and `for2`
  // need their digits, since a bare `for` is a C++ keyword and cannot name a member.
  r.Behaviour<watersurfer>("watersurfer")
      .Field("ship", &watersurfer::ship)
      .Field("boat", &watersurfer::boat)
      .Method("racedown", &watersurfer::racedown)
      .Method("race", &watersurfer::race)
      .Method("brakedown", &watersurfer::brakedown)
      .Method("brake", &watersurfer::brake)
      .Method("left", &watersurfer::left)
      .Method("right", &watersurfer::right)
      .Method("for1", &watersurfer::for1)
      .Method("for2", &watersurfer::for2)
      .Method("wait", &watersurfer::wait)
      .Method("leftdown", &watersurfer::leftdown)
      .Method("rightdown", &watersurfer::rightdown);
  // `cam_fo0` ends in the letter o followed by the digit zero. `RESUME_TIME` is registered for
  // slow_motion as well, where it leads to that class's own method.
  r.Behaviour<jet_ski_stunt_1>("jet_ski_stunt_1")
      .Method("ROTX", &jet_ski_stunt_1::ROTX)
      .Method("RESUME_TIME", &jet_ski_stunt_1::RESUME_TIME)
      .Method("cam_fo0", &jet_ski_stunt_1::cam_fo0);
  r.Behaviour<slow_motion>("slow_motion").Method("RESUME_TIME", &slow_motion::RESUME_TIME);
  r.Behaviour<timescale>("timescale");
  // `onHandOver` has a capital O inside, while the class name has a small one.
  r.Behaviour<CraftHandover>("CraftHandover")
      .Field("craft", &CraftHandover::craft)
      .Field("ship", &CraftHandover::ship)
      .Field("hidden", &CraftHandover::hidden)
      .Field("cameras", &CraftHandover::cameras)
      .Field("map", &CraftHandover::map)
      .Field("controlSet", &CraftHandover::controlSet)
      .Field("onHandOver", &CraftHandover::onHandOver);
  // `Lower` is the one call by name; `hitch` and `controls` are fields.
  r.Behaviour<TowHitch>("TowHitch")
      .Field("hitch", &TowHitch::hitch)
      .Field("controls", &TowHitch::controls)
      .Method("Lower", &TowHitch::Lower);
  // CraftHandover and ArrivalCutScene also have a field called `craft`, and each class needs its
  // own filled.
  r.Behaviour<HandoverTrigger>("HandoverTrigger")
      .Field("player", &HandoverTrigger::player)
      .Field("craft", &HandoverTrigger::craft)
      .Field("dock", &HandoverTrigger::dock);
  // `TakeOver` is the one method here. `map` is a field name in many of these classes, so a search
  // for it has to be narrowed by class.
  r.Behaviour<TruckDrive>("TruckDrive")
      .Field("truck", &TruckDrive::truck)
      .Field("hud", &TruckDrive::hud)
      .Field("speedText", &TruckDrive::speedText)
      .Field("map", &TruckDrive::map)
      .Field("stowed", &TruckDrive::stowed)
      .Field("switches", &TruckDrive::switches)
      .Field("atStart", &TruckDrive::atStart)
      .Method("TakeOver", &TruckDrive::TakeOver);
  r.Behaviour<CameraMount>("CameraMount").Field("cam", &CameraMount::cam);
}

}  // namespace

// Defined outside the unnamed namespace, so unlike RegisterGameplay and the other groups above, it
// has external linkage and its name must stay unique within namespace game across the program. The
// same goes for RegisterLifterVehiclesAndProps. Both are defined ahead of Register, which calls
// them.
void RegisterParkingAndEscort(engine::Registry& r) {
  // Shares `player`, `xDist`, `X_euler` and `wait` with checkDistance, but as a separate class.
  // `fadeImg`, `fadeOut` and `fadeIn` are registered here and not there; controlshide and GameWin
  // use the same three names.
  r.Behaviour<echeckingdistanc>("echeckingdistanc")
      .Field("player", &echeckingdistanc::player)
      .Field("ship", &echeckingdistanc::ship)
      .Field("fadeImg", &echeckingdistanc::fadeImg)
      .Field("xDist", &echeckingdistanc::xDist)
      .Field("X_euler", &echeckingdistanc::X_euler)
      .Method("fadeOut", &echeckingdistanc::fadeOut)
      .Method("fadeIn", &echeckingdistanc::fadeIn)
      .Method("wait", &echeckingdistanc::wait);
}

// The lifter, the land vehicles and the small cameras; the props that react to the player's vehicle.
void RegisterLifterVehiclesAndProps(engine::Registry& r) {
  // `up1` is a field although it sits between the methods `up` and `up2` in numbering, so no
  // method is registered under "up1". The class load has a field of that name too.
  r.Behaviour<liftercontroller>("liftercontroller")
      .Field("up1", &liftercontroller::up1)
      .Method("up", &liftercontroller::up)
      .Method("up2", &liftercontroller::up2)
      .Method("down", &liftercontroller::down)
      .Method("wait", &liftercontroller::wait);
  // `PLAYER` is all capitals here, while freez and jointed register `player`.
  r.Behaviour<Controller_bike_zee>("Controller_bike_zee")
      .Field("PLAYER", &Controller_bike_zee::PLAYER)
      .Field("sensitivity", &Controller_bike_zee::sensitivity);
  r.Behaviour<bicycle_p_control>("bicycle_p_control").Field("pedal", &bicycle_p_control::pedal);
  // `moveup` is a method here, the partner of `movedown`, and is unrelated to the class moveup in
  // RegisterMotion. `leftdown` and `leftup`, `rightdown` and `rightup` are pairs of separate
  // methods as well. `DialogTimer` is also a method of GameController.
  r.Behaviour<CapsuleManController1>("CapsuleManController1")
      .Field("speed", &CapsuleManController1::speed)
      .Field("speed1", &CapsuleManController1::speed1)
      .Method("movedown", &CapsuleManController1::movedown)
      .Method("moveup", &CapsuleManController1::moveup)
      .Method("leftdown", &CapsuleManController1::leftdown)
      .Method("leftup", &CapsuleManController1::leftup)
      .Method("rightdown", &CapsuleManController1::rightdown)
      .Method("rightup", &CapsuleManController1::rightup)
      .Method("stop", &CapsuleManController1::stop)
      .Method("DialogTimer", &CapsuleManController1::DialogTimer);
  r.Behaviour<CYCLEMOVE>("CYCLEMOVE");
  r.Behaviour<TyreRotation>("TyreRotation");
  // The field is `traget` here and `target` in camermovementt, while both classes have a `speed`.
  // The two strings cannot be exchanged.
  r.Behaviour<camermove>("camermove").Field("speed", &camermove::speed).Field("traget", &camermove::traget);
  r.Behaviour<camermovementt>("camermovementt")
      .Field("target", &camermovementt::target)
      .Field("speed", &camermovementt::speed);
  r.Behaviour<followcar>("followcar").Field("car", &followcar::car).Field("truck", &followcar::truck);
  r.Behaviour<SmoothShadowFollow>("SmoothShadowFollow")
      .Field("LightTarget", &SmoothShadowFollow::LightTarget)
      .Field("mShadow", &SmoothShadowFollow::mShadow);

  r.Behaviour<force>("force").Method("wait", &force::wait);
  // `coll`, `coll1`, `coll2` and `coll3` are four fields, the first without a digit. jointed has a
  // `coll` of its own.
  r.Behaviour<freez>("freez")
      .Field("player", &freez::player)
      .Field("camer", &freez::camer)
      .Field("coll", &freez::coll)
      .Field("coll1", &freez::coll1)
      .Field("coll2", &freez::coll2)
      .Field("coll3", &freez::coll3)
      .Field("use", &freez::use)
      .Method("wait", &freez::wait);
  r.Behaviour<newhadel>("newhadel");
  r.Behaviour<collisionmove>("collisionmove");
  // `plane` and `plan1` are two fields, as are `cam` and `cam1`, `brake` and `brake1`. `mapioc` is
  // the spelling here, while GameController registers `mapicon`. `unhook` and `wait` are the
  // methods.
  r.Behaviour<jointed>("jointed")
      .Field("player", &jointed::player)
      .Field("plane", &jointed::plane)
      .Field("plan1", &jointed::plan1)
      .Field("coll", &jointed::coll)
      .Field("indicate", &jointed::indicate)
      .Field("cam1", &jointed::cam1)
      .Field("map", &jointed::map)
      .Field("mapioc", &jointed::mapioc)
      .Field("cam", &jointed::cam)
      .Field("brake", &jointed::brake)
      .Field("brake1", &jointed::brake1)
      .Method("wait", &jointed::wait)
      .Method("unhook", &jointed::unhook);
  r.Behaviour<ArrivalCutScene>("ArrivalCutScene")
      .Field("craft", &ArrivalCutScene::craft)
      .Field("lever", &ArrivalCutScene::lever);
  // `loads` is a field of the class load. The method `Unhide` begins with a capital, unlike the
  // `unhide` of checkDistance.
  r.Behaviour<load>("load")
      .Field("loads", &load::loads)
      .Field("up1", &load::up1)
      .Method("Unhide", &load::Unhide);
  // `timer` and `time` are two fields, as in TimeHandler. `wait` and `Collapse` are the calls by
  // name.
  r.Behaviour<Bridg>("Bridg")
      .Field("waring", &Bridg::waring)
      .Field("timer", &Bridg::timer)
      .Field("time", &Bridg::time)
      .Method("wait", &Bridg::wait)
      .Method("Collapse", &Bridg::Collapse);
  // `_light` starts with an underscore and a small letter, a form C++ reserves for the global
  // namespace alone, so it is valid as a member name.
  r.Behaviour<MineBomb>("MineBomb")
      .Field("ui", &MineBomb::ui)
      .Field("_light", &MineBomb::_light)
      .Field("Explosion", &MineBomb::Explosion)
      .Method("blink", &MineBomb::blink);
  r.Behaviour<chaup>("chaup").Field("splash", &chaup::splash).Field("boat", &chaup::boat);
  r.Behaviour<particelsfalse>("particelsfalse").Field("trye", &particelsfalse::trye);
  r.Behaviour<container>("container");
  r.Behaviour<ok>("ok").Field("trye", &ok::trye).Method("end", &ok::end);
  r.Behaviour<active>("active");
  r.Behaviour<finding>("finding").Field("target", &finding::target);
  r.Behaviour<destinagtion>("destinagtion")
      .Field("car", &destinagtion::car)
      .Field("player", &destinagtion::player);
  // The class name has a double r and a capital S, and the method is all in small letters.
  r.Behaviour<tagScrript>("tagScrript").Method("hidetags", &tagScrript::hidetags);
}

// A new group function has no effect until it is called here. The groups are given `r` alone and
// return nothing, so none of them waits for a result from another.
void Register(engine::Registry& r) {
  RegisterServices(r);
  RegisterGameplay(r);
  RegisterVehiclesAndMissions(r);
  RegisterCombat(r);
  RegisterHazards(r);
  RegisterMotion(r);
  RegisterFrontendAndAudio(r);
  RegisterRotatorsAndPointers(r);
  RegisterEffects(r);
  RegisterParkingRingsAndJetSki(r);
  RegisterRacing(r);
  RegisterParkingAndEscort(r);
  RegisterLifterVehiclesAndProps(r);
  // Game state and saved progress.
  r.Behaviour<AppConstants>("AppConstants");
  r.Behaviour<LockInApps>("LockInApps");
  r.Behaviour<DontDestroy>("DontDestroy");
  // Capitals are mixed here: the unlocking method writes `WORLD2` and the checking one `world2`,
  // and `setFIRST` ends in capitals. Copy the strings exactly when calling by name.
  r.Behaviour<prefs1>("prefs1")
      .Field("JETS", &prefs1::JETS)
      .Method("setFIRST", &prefs1::setFIRST)
      .Method("check_jetski_locked", &prefs1::check_jetski_locked)
      .Method("check_world2", &prefs1::check_world2)
      .Method("unlock_jetski", &prefs1::unlock_jetski)
      .Method("unlock_WORLD2", &prefs1::unlock_WORLD2);
}

}  // namespace game
