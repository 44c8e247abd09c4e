/*
 * Holds the words of the cut-scenes as constants, in two forms. Radio calls carry their own start
 * time, clip and voice, so each array is a timetable for one scene. Conversations are lists of
 * steps wrapped in a Dialogue, which builds the clip name of a step from its own name and the
 * step's. Names here are therefore keys to sound clips as well as labels, and renaming a step or a
 * dialogue changes the clip that is asked for.
 */
#pragma once

#include "content/sounds/synth.h"
#include "game/interface/conversation_step.h"

#include <span>
#include <string>

// The words of the cut-scenes. Every line is spoken too, and has to be short enough to end before the next begins.
namespace lw::Story {

// One element is one line on the screen, broken by hand, so longer wording means moving words
// between elements. "FROM" and "TO" are both padded to six characters, which lines up the names
// after them in a fixed-width font.
inline constexpr const char* BRIEFING[] = {"FROM  MERIDIAN, OPERATIONS",
                                           "TO    DROP-SHIP LANTERN",
                                           "",
                                           "Tephra Deep is an ore colony: six mines",
                                           "and one bunker, under a storm that",
                                           "never ends.",
                                           "",
                                           "Its miners broke into a cavern and",
                                           "reported that the walls were warm.",
                                           "They have not reported since.",
                                           "",
                                           "Take your squad down. Find the miners.",
                                           "Get the radio working.",
                                           "",
                                           "No hostile contact is expected."};
// The quotation marks are part of the text and are shown with it.
inline constexpr const char* LAST_TRANSMISSION = "\"...shut the door. Never mind us. Shut the door.\"";

// A call over the radio, so many seconds into its scene.
struct RadioCall {
    // Counted from the start of the scene, not from the call before. Moving one call therefore
    // leaves the others where they are, but changes the room that it and its predecessor have to
    // finish in.
    float time;
    // Differs for each call across the three scenes, since nothing adds the scene's name to it as
    // Dialogue does for its steps.
    const char* clip;
    // Kept apart from the caller because neither follows from the other: the Pilot voice is
    // LANTERN in the descent and RELIEF in the rescue, where RELIEF also speaks once with the
    // Corporal's voice.
    synth::Speaker voice;
    const char* caller;
    const char* words;
};

// Calls stand in order of time. The tightest gap is five seconds, from descent2 at 6.5 to descent3
// at 11.5, so the second line has the least room to grow. The pilot promises half a minute at 17
// and is hit at 26, well before it is up; keep that true if the times move.
inline constexpr RadioCall DESCENT[] = {
    {1.2f, "descent1", synth::Speaker::Pilot, "LANTERN", "Meridian, Lantern. We are under the cloud."},
    {6.5f, "descent2", synth::Speaker::Pilot, "LANTERN", "There is their beacon. Somebody left the lights on."},
    {11.5f, "descent3", synth::Speaker::Sergeant, "SERGEANT", "What are those spires? They are not on the survey."},
    {17, "descent4", synth::Speaker::Pilot, "LANTERN", "The beacon has us. Hands off, and half a minute to the pad."},
    {26, "descent5", synth::Speaker::Pilot, "LANTERN",
     "We are hit! Number two is gone, and she will not give me the stick!"},
    {32, "descent6", synth::Speaker::Pilot, "LANTERN", "Mayday, mayday. Lantern is going in short of the colony."},
    {37.3f, "descent7", synth::Speaker::Pilot, "LANTERN", "Brace! Brace!"},
    {45, "descent8", synth::Speaker::Computer, "MERIDIAN", "Lantern, say again. Lantern, respond."}};

// The first call has 4.2 seconds before the second begins, and the second has seven before the
// sergeant calls.
inline constexpr RadioCall ESCAPE[] = {
    {0.8f, "escape1", synth::Speaker::Commander, "OFFICER", "Leave the ship! Make for the lights!"},
    {5, "escape2", synth::Speaker::YoungMarine, "REARGUARD", "Go on! We will be right behind you!"},
    {12, "escape3", synth::Speaker::Sergeant, "SERGEANT", "Rearguard, fall back. Rearguard?"}};

// The shortest gap in the three scenes is here: rescue5 starts at 25 and rescue6 at 29, so its
// words must fit in four seconds. The last call repeats "the watch" from the one before, so change
// the two together.
inline constexpr RadioCall RESCUE[] = {
    {1.2f, "rescue1", synth::Speaker::Pilot, "RELIEF", "Tephra Deep, this is your relief. Is anybody home?"},
    {6, "rescue2", synth::Speaker::Commander, "OFFICER", "We are. We left the lights on for you."},
    {12, "rescue3", synth::Speaker::Pilot, "RELIEF", "I can see the craters from here. How many of you did all that?"},
    {17.5f, "rescue4", synth::Speaker::Sergeant, "SERGEANT", "Six. The miners helped."},
    {25, "rescue5", synth::Speaker::Corporal, "RELIEF", "Stand down, marines. We have the watch."},
    {29, "rescue6", synth::Speaker::Commander, "OFFICER", "You have the watch."}};

// A conversation. The clip of a step is named after both.
struct Dialogue {
    // The prefix of the clip names. It keeps conversations apart, because both of those below have
    // steps called marineOne_1 and marineTwo_1.
    std::string_view name;
    // A view, not a copy: the array has to outlive the dialogue. That is why the steps are named
    // constants of their own, declared ahead of the Dialogue that points to them.
    std::span<const ConversationStep> steps;

    // Joins the two names with an underscore: step marineOne_1 of "prologue" gives
    // "prologue_marineOne_1". It does not check that the step belongs to this dialogue, so a step
    // from another one gives a name with the wrong prefix.
    [[nodiscard]] std::string clipOf(const ConversationStep& step) const {
        return std::string(name) + '_' + std::string(step.name);
    }
};

using enum ConversationStep::Speaker;

// Step names must be unique within the array, or two steps would share a clip. They are no guide
// to the speaker: marineOne_7 belongs to Nobody, so take the speaker from its own field. Extra
// numbers such as marineTwo_7_1 mark further lines without renumbering those that follow.
inline constexpr ConversationStep PROLOGUE_STEPS[] = {
    {"marineOne_1", MarineOne, 4, "All right, Sergeant. Tell me."},
    {"marineTwo_1", MarineTwo, 5, "We lost three, ma'am. Adler, Costa and young Pike."},
    {"marineTwo_1_1", MarineTwo, 5, "They bought us the time. The perimeter is up and the blast door is sealed."},
    {"marineOne_1_1", MarineOne, 4, "You got the rest of us in. That was well done."},
    {"marineOne_1_2", MarineOne, 6, "They were good marines. This rock gets those three, and not one more."},
    {"marineOne_2", MarineOne, 5, "Any sign of the miners?"},
    {"marineTwo_2", MarineTwo, 5, "None. Empty bunks, and supper still on the table."},
    {"marineOne_3", MarineOne, 5, "Look at these barricades. They fought those things with rock drills."},
    {"marineTwo_3", MarineTwo, 2, "That they did."},
    {"marineTwo_3_1", MarineTwo, 4, "They all wear tracking chips. Get close, and we will hear them."},
    {"marineOne_4", MarineOne, 5, "In their boots I would go to ground. Some may be alive in the mines."},
    {"marineTwo_4", MarineTwo, 5, "So would I. Nobody knows those tunnels better."},
    {"marineOne_5", MarineOne, 5, "Have we got everything out of the ship?"},
    {"marineTwo_5", MarineTwo, 5, "Everything that was not on fire."},
    {"marineOne_6", MarineOne, 5, "And what does that come to?"},
    {"marineTwo_6", MarineTwo, 5, "A handful of grenades. Enough armour piercing to make a fight of it."},
    {"marineOne_7", Nobody, 5, ""},
    {"marineTwo_7", MarineTwo, 5, "I did save the good news for last."},
    {"marineTwo_7_1", MarineTwo, 5, "The drone came through without a scratch. So did its console."},
    {"marineOne_8", MarineOne, 4, "Then this bunker is our command post."},
    {"marineOne_8_1", MarineOne, 5, "Put it in the air. We will run the whole defence through its eye."},
    {"marineTwo_8", MarineTwo, 5, "Yes, ma'am. The others are asking when relief gets here."},
    {"marineOne_9", MarineOne, 5, "Three weeks. All we have to do is be here to meet it."},
    {"marineTwo_9", MarineTwo, 5, "We have stores for one week, if nobody gets hungry."},
    {"marineOne_10", MarineOne, 5, "The Meridian cannot land, but she can drop us supply pods."},
    {"marineTwo_10", MarineTwo, 5, "Through that storm? It will cook their guidance, same as ours."},
    {"marineTwo_10_1", MarineTwo, 5, "They could come down anywhere."},
    {"marineOne_10_1", MarineOne, 5, "Then we find them on the trackers, and we go out and fetch them."},
    {"marineTwo_11", MarineTwo, 5, "We will be ready. I will post the first watch."},
    {"marineOne_11", MarineOne, 5, "Do that, Sergeant. It is going to be a long one..."}};
inline constexpr Dialogue PROLOGUE{"prologue", PROLOGUE_STEPS};

// The numbers in the names are labels, not positions: there is no marineOne_5 or marineOne_9, and
// the miner goes from miner_1 to minerOne_3. Closing the gaps would rename clips.
inline constexpr ConversationStep TRUCK_STEPS[] = {
    {"marineOne_1", MarineOne, 4, "You called, Sergeant. What have you got?"},
    {"marineTwo_1", MarineTwo, 5, "The engineers have a proposal, ma'am. I think you should hear it."},
    {"marineOne_2", MarineOne, 4, "I am short of good ideas. Go on."},
    {"miner_1", Miner, 4, "This truck. We reckon we can make her run again."},
    {"marineOne_3", MarineOne, 3, "That? With what?"},
    {"minerOne_3", Miner, 4, "Parts off the other wrecks. They broke in different places."},
    {"marineOne_4", MarineOne, 4, "How sure are you?"},
    {"minerOne_4", Miner, 5, "Very. We have had our heads inside these trucks for months."},
    {"minerOne_5", Miner, 5, "Our engineers could build one in the dark. Most days, they had to."},
    {"marineTwo_2", MarineTwo, 5, "Armour, wheels, and room for a gun. It would change things, ma'am."},
    {"marineOne_6", MarineOne, 5, "It would. But I will not trade a life for a gearbox."},
    {"marineOne_7", MarineOne, 5, "What do you need from us?"},
    {"minerOne_6", Miner, 5, "Cover, above all. You cannot hold a spanner and watch your back."},
    {"minerOne_7", Miner, 5, "Get our man out to a wreck, and give him time to strip it."},
    {"minerOne_8", Miner, 5, "Then get him back to this one, and give him time to fit the parts."},
    {"marineOne_8", MarineOne, 5, "How long, standing still in the open?"},
    {"minerOne_9", Miner, 5, "Two minutes at each end. Less, if he is frightened."},
    {"marineOne_10", MarineOne, 5, "He will be. All right, we take the chance."},
    {"marineOne_11", MarineOne, 5, "Sergeant, pick an escort and make the arrangements."}};
// The prefix is "truckTalk", not the constant's name, so the miner's first line is
// "truckTalk_miner_1".
inline constexpr Dialogue TRUCK_TALK{"truckTalk", TRUCK_STEPS};

} // namespace lw::Story
