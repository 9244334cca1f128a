-- Skills, feats and classes
-- Written by tools/importer/import.py; edit the importer, not this file.
BEGIN;
INSERT INTO pericias (ID,PERICIA,BUSCA,ID_FON,SUBTIPO,ATRIBUTO,SEM_GRAD,PENARD,DESCRICAO) VALUES
(1,'Abrir Fechaduras','abrir fechaduras',1,NULL,'DESTREZA',1,NULL,'Attempting an Open Lock check without a set of thieves'' tools imposes a -2 circumstance penalty on the check, even if a simple tool is employed. If you use masterwork thieves'' tools, you gain a +2 circumstance bonus on the check.
The DC for opening a lock varies from 20 to 40, depending on the quality of the lock, as given on the table below.
Lock | DC | Lock | DC
Very simple lock | 20 | Good lock | 30
Average lock | 25 | Amazing lock | 40
Action: Opening a lock is a full-round action.
Special: If you have the Nimble Fingers feat, you get a +2 bonus on Open Lock checks.
Untrained: You cannot pick locks untrained, but you might successfully force them open.
Epic Use
The character can open locks more quickly than normal.
Open lock as . . . | DC Modifier
Move-equivalent action | +20
Free action | +50'),
(2,'Acrobacia','acrobacia',1,NULL,'DESTREZA',1,1,'You can''t use this skill if your speed has been reduced by armor, excess equipment, or loot.
You can land softly when you fall or tumble past opponents. You can also tumble to entertain an audience (as though using the Perform skill). The DCs for various tasks involving the Tumble skill are given on the table below.
Tumble DC | Task
15 | Treat a fall as if it were 10 feet shorter than it really is when determining damage.
15 | Tumble at one-half speed as part of normal movement, provoking no attacks of opportunity while doing so. Failure means you provoke attacks of opportunity normally. Check separately for each opponent you move past, in the order in which you pass them (player''s choice of order in case of a tie). Each additional enemy after the first adds +2 to the Tumble DC.
25 | Tumble at one-half speed through an area occupied by an enemy (over, under, or around the opponent) as part of normal movement, provoking no attacks of opportunity while doing so. Failure means you stop before entering the enemy-occupied area and provoke an attack of opportunity from that enemy. Check separately for each opponent. Each additional enemy after the first adds +2 to the Tumble DC.
Obstructed or otherwise treacherous surfaces, such as natural cavern floors or undergrowth, are tough to tumble through. The DC for any Tumble check made to tumble into such a square is modified as indicated below.
Surface Is . . . | DC Modifier
Lightly obstructed (scree, light rubble, shallow bog1, undergrowth) | +2
Severely obstructed (natural cavern floor, dense rubble, dense undergrowth) | +5
Lightly slippery (wet floor) | +2
Severely slippery (ice sheet) | +5
Sloped or angled | +2
1 Tumbling is impossible in a deep bog.
Accelerated Tumbling: You try to tumble past or through enemies more quickly than normal. By accepting a -10 penalty on your Tumble checks, you can move at your full speed instead of one-half your speed.
Action: Not applicable. Tumbling is part of movement, so a Tumble check is part of a move action.
Try Again: Usually no. An audience, once it has judged a tumbler as an uninteresting performer, is not receptive to repeat performances.
You can try to reduce damage from a fall as an instant reaction only once per fall.
Special: If you have 5 or more ranks in Tumble, you gain a +3 dodge bonus to AC when fighting defensively instead of the usual +2 dodge bonus to AC.
If you have 5 or more ranks in Tumble, you gain a +6 dodge bonus to AC when executing the total defense standard action instead of the usual +4 dodge bonus to AC.
If you have the Acrobatic feat, you get a +2 bonus on Tumble checks.
Synergy: If you have 5 or more ranks in Tumble, you get a +2 bonus on Balance and Jump checks.
If you have 5 or more ranks in Jump, you get a +2 bonus on Tumble checks.
Epic Use
The character can fall from great heights without taking damage, move greater distances with an adjustment, or ''climb'' vertical surfaces with a series of bounces.
DC | Task
30 | Treat a fall as if it were 20 feet shorter when determining damage.
35 | Free stand.
45 | Treat a fall as if it were 30 feet shorter when determining damage.
50 | Climb vertical surface.
60 | Treat a fall as if it were 40 feet shorter when determining damage.
100 | Ignore falling damage.
Free Stand: The character can stand up from prone as a free action (instead of as a move-equivalent action).
Climb Vertical Surface: The character can climb up to 20 feet (as part of normal move-ment) by jumping and bouncing off walls, trees, or similar vertical surfaces. The character must have at least two vertical surfaces to bounce off, and the two must be within 10 feet of each other.
Ignore Falling Damage: The character can fall from any height and take no damage.
Special: A character with 25 or more ranks in Tumble gains a +5 dodge bonus when executing the fight defensively standard or full-round action, instead of a +2 bonus (or the +3 bonus from having 5 or more ranks). Increase this dodge bonus by +1 for every 10 additional ranks above 25 the character has. A character with 25 or more ranks in Tumble gains a +10 dodge bonus to AC when executing the total defense standard action, instead of a +4 bonus (or the +6 bonus from having 5 or more ranks). Increase this dodge bonus by +2 for every 10 additional ranks above 25 the character has.'),
(3,'Adestrar Animais','adestrar animais',1,NULL,'CARISMA',1,NULL,'The DC depends on what you are trying to do.
Task | Handle Animal DC
Handle an animal | 10
''Push'' an animal | 25
Teach an animal a trick | 15 or 201
Train an animal for a general purpose | 15 or 201
Rear a wild animal | 15 + HD of animal
1See the specific trick or purpose below.
General Purpose | DC | General Purpose | DC
Combat riding | 20 | Hunting | 20
Fighting | 20 | Performance | 15
Guarding | 20 | Riding | 15
Heavy labor | 15
Handle an Animal: This task involves commanding an animal to perform a task or trick that it knows. If the animal is wounded or has taken any nonlethal damage or ability score damage, the DC increases by 2. If your check succeeds, the animal performs the task or trick on its next action.
''Push'' an Animal: To push an animal means to get it to perform a task or trick that it doesn''t know but is physically capable of performing. This category also covers making an animal perform a forced march or forcing it to hustle for more than 1 hour between sleep cycles. If the animal is wounded or has taken any nonlethal damage or ability score damage, the DC increases by 2. If your check succeeds, the animal performs the task or trick on its next action.
Teach an Animal a Trick: You can teach an animal a specific trick with one week of work and a successful Handle Animal check against the indicated DC. An animal with an Intelligence score of 1 can learn a maximum of three tricks, while an animal with an Intelligence score of 2 can learn a maximum of six tricks. Possible tricks (and their associated DCs) include, but are not necessarily limited to, the following.
Attack (DC 20): The animal attacks apparent enemies. You may point to a particular creature that you wish the animal to attack, and it will comply if able. Normally, an animal will attack only humanoids, monstrous humanoids, giants, or other animals. Teaching an animal to attack all creatures (including such unnatural creatures as undead and aberrations) counts as two tricks.
Come (DC 15): The animal comes to you, even if it normally would not do so.
Defend (DC 20): The animal defends you (or is ready to defend you if no threat is present), even without any command being given. Alternatively, you can command the animal to defend a specific other character.
Down (DC 15): The animal breaks off from combat or otherwise backs down. An animal that doesn''t know this trick continues to fight until it must flee (due to injury, a fear effect, or the like) or its opponent is defeated.
Fetch (DC 15): The animal goes and gets something. If you do not point out a specific item, the animal fetches some random object.
Guard (DC 20): The animal stays in place and prevents others from approaching.
Heel (DC 15): The animal follows you closely, even to places where it normally wouldn''t go.
Perform (DC 15): The animal performs a variety of simple tricks, such as sitting up, rolling over, roaring or barking, and so on.
Seek (DC 15): The animal moves into an area and looks around for anything that is obviously alive or animate.
Stay (DC 15): The animal stays in place, waiting for you to return. It does not challenge other creatures that come by,
though it still defends itself if it needs to.
Track (DC 20): The animal tracks the scent presented to it. (This requires the animal to have the scent ability)
Work (DC 15): The animal pulls or pushes a medium or heavy load.
Train an Animal for a Purpose: Rather than teaching an animal individual tricks, you can simply train it for a general purpose. Essentially, an animal''s purpose represents a preselected set of known tricks that fit into a common scheme, such as guarding or heavy labor. The animal must meet all the normal prerequisites for all tricks included in the training package. If the package includes more than three tricks, the animal must have an Intelligence score of 2.
An animal can be trained for only one general purpose, though if the creature is capable of learning additional tricks (above and beyond those included in its general purpose), it may do so. Training an animal for a purpose requires fewer checks than teaching individual tricks does, but no less time.
Combat Riding (DC 20): An animal trained to bear a rider into combat knows the tricks attack, come, defend, down, guard, and heel. Training an animal for combat riding takes six weeks. You may also ''upgrade'' an animal trained for riding to one trained for combat riding by spending three weeks and making a successful DC 20 Handle Animal check. The new general purpose and tricks completely replace the animal''s previous purpose and any tricks it once knew. Warhorses and riding dogs are already trained to bear riders into combat, and they don''t require any additional training for this purpose.
Fighting (DC 20): An animal trained to engage in combat knows the tricks attack, down, and stay. Training an animal for fighting takes three weeks.
Guarding (DC 20): An animal trained to guard knows the tricks attack, defend, down, and guard. Training an animal for guarding takes four weeks.
Heavy Labor (DC 15): An animal trained for heavy labor knows the tricks come and work. Training an animal for heavy labor takes two weeks.
Hunting (DC 20): An animal trained for hunting knows the tricks attack, down, fetch, heel, seek, and track. Training an animal for hunting takes six weeks.
Performance (DC 15): An animal trained for performance knows the tricks come, fetch, heel, perform, and stay. Training an animal for performance takes five weeks.
Riding (DC 15): An animal trained to bear a rider knows the tricks come, heel, and stay. Training an animal for riding takes three weeks.
Rear a Wild Animal: To rear an animal means to raise a wild creature from infancy so that it becomes domesticated. A handler can rear as many as three creatures of the same kind at once.
A successfully domesticated animal can be taught tricks at the same time it''s being raised, or it can be taught as a domesticated animal later.
Action: Varies. Handling an animal is a move action, while pushing an animal is a full-round action. (A druid or ranger can handle her animal companion as a free action or push it as a move action.) For tasks with specific time frames noted above, you must spend half this time (at the rate of 3 hours per day per animal being handled) working toward completion of the task before you attempt the Handle Animal check. If the check fails, your attempt to teach, rear, or train the animal fails and you need not complete the teaching, rearing, or training time. If the check succeeds, you must invest the remainder of the time to complete the teaching, rearing, or training. If the time is interrupted or the task is not followed through to completion, the attempt to teach, rear, or train the animal automatically fails.
Try Again: Yes, except for rearing an animal.
Special: You can use this skill on a creature with an Intelligence score of 1 or 2 that is not an animal, but the DC of any such check increases by 5. Such creatures have the same limit on tricks known as animals do.
A druid or ranger gains a +4 circumstance bonus on Handle Animal checks involving her animal companion.
In addition, a druid''s or ranger''s animal companion knows one or more bonus tricks, which don''t count against the normal limit on tricks known and don''t require any training time or Handle Animal checks to teach.
If you have the Animal Affinity feat, you get a +2 bonus on Handle Animal checks.
Synergy: If you have 5 or more ranks in Handle Animal, you get a +2 bonus on Ride checks and wild empathy checks.
Untrained: If you have no ranks in Handle Animal, you can use a Charisma check to handle and push domestic animals, but you can''t teach, rear, or train animals. A druid or ranger with no ranks in Handle Animal can use a Charisma check to handle and push her animal companion, but she can''t teach, rear, or train other nondomestic animals.
Epic Use
The character can handle creatures other than animals, and can teach or train in much less time than normally required.
Task | Time | DC
Rear magical beast | 1 year | 30 + HD of magical beast
Train magical beast | 2 months | 40 + HD of magical beast
Rear vermin | 6 months | 35 + HD of vermin
Train vermin | 2 months | 50 + HD of vermin
Rear other creature | Varies | 40 + HD of creature
Train other creature | 2 months | 60 + HD of creature
Reduce Teaching/Training to . . . | DC Modifier
1 month | +25
1 day | +50
1 hour | +75
1 minute | +100
Reduce Teaching/Training: Normally, teaching or training a creature requires two months of time. A character can accelerate the process of teaching or training a creature, reducing the time required to the listed time, by adding the DC modifier to the base DC for teaching or training the creature. A character can''t reduce the required time to less than 1 minute.'),
(4,'Arte da Fuga','arte da fuga',1,NULL,'DESTREZA',0,1,'The table below gives the DCs to escape various forms of restraints.
Ropes: Your Escape Artist check is opposed by the binder''s Use Rope check. Since it''s easier to tie someone up than to escape from being tied up, the binder gets a +10 bonus on his or her check.
Manacles and Masterwork Manacles: The DC for manacles is set by their construction.
Tight Space: The DC noted on the table is for getting through a space where your head fits but your shoulders don''t. If the space is long you may need to make multiple checks. You can''t get through a space that your head does not fit through.
Grappler: You can make an Escape Artist check opposed by your enemy''s grapple check to get out of a grapple or out of a pinned condition (so that you''re only grappling).
Restraint | Escape Artist DC
Ropes Binder''s | Use Rope check at +10
Net, animate rope spell, command plants spell, control plants spell, or entangle spell | 20
Snare spell | 23
Manacles | 30
Tight space | 30
Masterwork manacles | 35
Grappler | Grappler''s grapple check result
Action: Making an Escape Artist check to escape from rope bindings, manacles, or other restraints (except a grappler) requires 1 minute of work. Escaping from a net or an animate rope, command plants, control plants, or entangle spell is a full-round action. Escaping from a grapple or pin is a standard action. Squeezing through a tight space takes at least 1 minute, maybe longer, depending on how long the space is.
Try Again: Varies. You can make another check after a failed check if you''re squeezing your way through a tight space, making multiple checks. If the situation permits, you can make additional checks, or even take 20, as long as you''re not being actively opposed.
Special: If you have the Agile feat, you get a +2 bonus on Escape Artist checks.
Synergy: If you have 5 or more ranks in Escape Artist, you get a +2 bonus on Use Rope checks to bind someone.
If you have 5 or more ranks in Use Rope, you get a +2 bonus on Escape Artist checks when escaping from rope bonds.
Epic Use
The character can pass through spaces smaller than his or her head, or even through a wall of force.
DC | Task
80 | Extremely tight space
120 | Pass through wall of force
Extremely Tight Space: This is the DC for getting through a space when one''s head shouldn''t even be able to fit; this can be as small as 2 inches square for Medium-size creatures. Halve this limit for each size category less than Medium-size; double it for each size category greater than Medium-size. If the space is long, such as in a chimney, multiple checks may be called for.
Pass through Wall of Force: This allows a character to find a gap of weakness in a wall of force (or similar force effect) and squeeze through it.'),
(5,'Atuação','atuacao',1,'1','CARISMA',0,NULL,'Like Craft, Knowledge, and Profession, Perform is actually a number of separate skills.
You could have several Perform skills, each with its own ranks, each purchased as a separate skill.
Each of the nine categories of the Perform skill includes a variety of methods, instruments, or techniques, a small list of which is provided for each category below.
Act (comedy, drama, mime)
Comedy (buffoonery, limericks, joke-telling)
Dance (ballet, waltz, jig)
Keyboard instruments (harpsichord, piano, pipe organ)
Oratory (epic, ode, storytelling)
Percussion instruments (bells, chimes, drums, gong)
String instruments (fiddle, harp, lute, mandolin)
Wind instruments (flute, pan pipes, recorder, shawm, trumpet)
Sing (ballad, chant, melody)
You can impress audiences with your talent and skill.
Perform DC | Performance
10 | Routine performance. Trying to earn money by playing in public is essentially begging. You can earn 1d10 cp/day.
15 | Enjoyable performance. In a prosperous city, you can earn 1d10 sp/day.
20 | Great performance. In a prosperous city, you can earn 3d10 sp/day. In time, you may be invited to join a professional troupe and may develop a regional reputation.
25 | Memorable performance. In a prosperous city, you can earn 1d6 gp/day. In time, you may come to the attention of noble patrons and develop a national reputation.
30 | Extraordinary performance. In a prosperous city, you can earn 3d6 gp/day. In time, you may draw attention from distant potential patrons, or even from extraplanar beings.
A masterwork musical instrument gives you a +2 circumstance bonus on Perform checks that involve its use.
Action: Varies. Trying to earn money by playing in public requires anywhere from an evening''s work to a full day''s performance. The bard''s special Perform-based abilities are described in that class''s description.
Try Again: Yes. Retries are allowed, but they don''t negate previous failures, and an audience that has been unimpressed in the past is likely to be prejudiced against future performances. (Increase the DC by 2 for each previous failure.)
Special: A bard must have at least 3 ranks in a Perform skill to inspire courage in his allies, or to use his countersong or his fascinate ability. A bard needs 6 ranks in a Perform skill to inspire competence, 9 ranks to use his suggestion ability, 12 ranks to inspire greatness, 15 ranks to use his song of freedom ability, 18 ranks to inspire heroics, and 21 ranks to use his mass suggestion ability. See Bardic Music in the bard class description.
In addition to using the Perform skill, you can entertain people with sleight of hand, tumbling, tightrope walking, and spells (especially illusions).
Epic Use
The character can sway an audience''s attitude with his or her performance.
------New Attitude ------
Initial Attitude | Hostile | Unfriendly | Indifferent | Friendly | Helpful | Fanatic
Hostile | Less than 20 | 20 | 25 | 35 | 50 | 150
Unfriendly | Less than 5 | 5 | 15 | 25 | 40 | 120
Indifferent | - | Less than 1 | 1 | 15 | 30 | 90
Friendly | - | - | Less than 1 | 1 | 20 | 60
Helpful | - | - | - | Less than 1 | 1 | 50
Attitude | Means | Possible Actions
Hostile | Will take risks to hurt you | Attack, interfere, berate, flee
Unfriendly | Wishes you ill | Mislead, gossip, avoid, watch suspiciously, insult
Indifferent | Doesn''t much care | Socially expected interaction
Friendly | Wishes you well | Chat, advise, offer limited help, advocate
Helpful | Will take risks to help you | Protect, back up, heal, aid
Fanatic | Will give life to serve you | Fight to the death against overwhelming odds, throw self in front of onrushing dragon
Fanatic: In addition to the obvious effects, any NPC whose attitude is fanatic gains a +2 morale bonus to Strength and Constitution scores, a +1 morale bonus on Will saves, and a -1 penalty to AC whenever fighting for the character or his or her cause. This attitude will remain for one day plus one day per point of the character''s Charisma bonus, at which point the NPC''s attitude will revert to its original attitude (or indifferent, if no attitude is specified).
Treat the fanatic attitude as a mind-affecting enchantment effect for purposes of immunity, save bonuses, or being detected by the Sense Motive skill. Since it is nonmagical, it can''t be dispelled; however, any effect that suppresses or counters mind-affecting effects will affect it normally. A fanatic NPC''s attitude can''t be further adjusted by the use of skills.'),
(6,'Avaliação','avaliacao',1,NULL,'INTELIGENCIA',0,NULL,'You can appraise common or well-known objects with a DC 12 Appraise check. Failure means that you estimate the value at 50% to 150% (2d6+3 times 10%,) of its actual value.
Appraising a rare or exotic item requires a successful check against DC 15, 20, or higher. If the check is successful, you estimate the value correctly; failure means you cannot estimate the item''s value.
A magnifying glass gives you a +2 circumstance bonus on Appraise checks involving any item that is small or highly detailed, such as a gem. A merchant''s scale gives you a +2 circumstance bonus on Appraise checks involving any items that are valued by weight, including anything made of precious metals.
These bonuses stack.
Action: Appraising an item takes 1 minute (ten consecutive full-round actions).
Try Again: No. You cannot try again on the same object, regardless of success.
Special: A dwarf gets a +2 racial bonus on Appraise checks that are related to stone or metal items because dwarves are familiar with valuable items of all kinds (especially those made of stone or metal).
The master of a raven familiar gains a +3 bonus on Appraise checks.
A character with the Diligent feat gets a +2 bonus on Appraise checks.
Synergy: If you have 5 ranks in any Craft skill, you gain a +2 bonus on Appraise checks related to items made with that Craft skill.
Untrained: For common items, failure on an untrained check means no estimate. For rare items, success means an estimate of 50% to 150% (2d6+3 times 10%).
Epic Use
The character can sense magical auras in objects.
Task | DC
Detect magic | 50
Detect Magic: The character can sense if an item has a magical aura. He or she can then use Spellcraft to learn more about the item as if he or she had already cast detect magic on the item. This requires a full-round action.'),
(7,'Blefar','blefar',1,NULL,'CARISMA',0,NULL,'A Bluff check is opposed by the target''s Sense Motive check. See the accompanying table for examples of different kinds of bluffs and the modifier to the target''s Sense Motive check for each one.
Favorable and unfavorable circumstances weigh heavily on the outcome of a bluff. Two circumstances can weigh against you: The bluff is hard to believe, or the action that the target is asked to take goes against its self-interest, nature, personality, orders, or the like. If it''s important, you can distinguish between a bluff that fails because the target doesn''t believe it and one that fails because it just asks too much of the target. For instance, if the target gets a +10 bonus on its Sense Motive check because the bluff demands something risky, and the Sense Motive check succeeds by 10 or less, then the target didn''t so much see through the bluff as prove reluctant to go along with it. A target that succeeds by 11 or more has seen through the bluff.
A successful Bluff check indicates that the target reacts as you wish, at least for a short time (usually 1 round or less) or believes something that you want it to believe. Bluff, however, is not a suggestion spell.
A bluff requires interaction between you and the target. Creatures unaware of you cannot be bluffed.
Feinting in Combat: You can also use Bluff to mislead an opponent in melee combat (so that it can''t dodge your next attack effectively). To feint, make a Bluff check opposed by your target''s Sense Motive check, but in this case, the target may add its base attack bonus to the roll along with any other applicable modifiers.
If your Bluff check result exceeds this special Sense Motive check result, your target is denied its Dexterity bonus to AC (if any) for the next melee attack you make against it. This attack must be made on or before your next turn.
Feinting in this way against a nonhumanoid is difficult because it''s harder to read a strange creature''s body language; you take a -4 penalty on your Bluff check. Against a creature of animal Intelligence (1 or 2) it''s even harder; you take a -8 penalty. Against a nonintelligent creature, it''s impossible.
Feinting in combat does not provoke an attack of opportunity.
Creating a Diversion to Hide: You can use the Bluff skill to help you hide. A successful Bluff check gives you the momentary diversion you need to attempt a Hide check while people are aware of you. This usage does not provoke an attack of opportunity.
Delivering a Secret Message: You can use Bluff to get a message across to another character without others understanding it. The DC is 15 for simple messages, or 20 for complex messages, especially those that rely on getting across new information. Failure by 4 or less means you can''t get the message across. Failure by 5 or more means that some false information has been implied or inferred. Anyone listening to the exchange can make a Sense Motive check opposed by the Bluff check you made to transmit in order to intercept your message (see Sense Motive).
Action: Varies. A Bluff check made as part of general interaction always takes at least 1 round (and is at least a full-round action), but it can take much longer if you try something elaborate. A Bluff check made to feint in combat or create a diversion to hide is a standard action. A Bluff check made to deliver a secret message doesn''t take an action; it is part of normal communication.
Try Again: Varies. Generally, a failed Bluff check in social interaction makes the target too suspicious for you to try again in the same circumstances, but you may retry freely on Bluff checks made to feint in combat. Retries are also allowed when you are trying to send a message, but you may attempt such a retry only once per round.
Each retry carries the same chance of miscommunication.
Special: A ranger gains a bonus on Bluff checks when using this skill against a favored enemy.
The master of a snake familiar gains a +3 bonus on Bluff checks.
If you have the Persuasive feat, you get a +2 bonus on Bluff checks.
Synergy: If you have 5 or more ranks in Bluff, you get a +2 bonus on Diplomacy, Intimidate, and Sleight of Hand checks, as well as on Disguise checks made when you know you''re being observed and you try to act in character.
Bluff Examples
Example Circumstances | Sense Motive Modifier
The target wants to believe you. | -5
The bluff is believable and doesn''t affect the target much. | +0
The bluff is a little hard to believe or puts the target at some risk. | +5
The bluff is hard to believe or puts the target at significant risk. | +10
The bluff is way out there, almost too incredible to consider. | +20
Epic Use
The character can implant a nonmagical suggestion in a target, display a false alignment, or disguise his or her surface thoughts.
Example Circumstance | Sense Motive Modifier
Instill suggestion in target | +50
Task | DC
Display false alignment | 70
Disguise surface thoughts | 100
Instill Suggestion in Target: This is identical to the effect of the suggestion spell, except that it is nonmagical and lasts for only 10 minutes. It can be sensed as if it were an enchantment effect (Sense Motive DC 25).
Display False Alignment: The character can fool alignment-sensing effects by displaying a false alignment of his or her choice. Once set, a false alignment remains as long as the character remains conscious and awake. Setting or changing a false alignment requires a full-round action.
Disguise Surface Thoughts: The character can fool spells such as detect thoughts (or similar effects) by displaying false surface thoughts. While the character can''t completely mask the presence of his or her thoughts, he or she can change his or her apparent Intelligence score (and thus the character''s apparent mental strength) by as much as 10 points and can place any thought in his or her ''surface thoughts'' to be read by such spells or effects. If a character attempts to use Sense Motive to detect his or her surface thoughts (see the Sense Motive skill description), this becomes an opposed check (though any result lower than 100 automatically fails).'),
(8,'Cavalgar','cavalgar',1,NULL,'DESTREZA',0,NULL,'If you attempt to ride a creature that is ill suited as a mount, you take a -5 penalty on your Ride checks.
Typical riding actions don''t require checks. You can saddle, mount, ride, and dismount from a mount without a problem.
The following tasks do require checks.
Task | Ride DC | Task | Ride DC
Guide with knees | 5 | Leap | 15
Stay in saddle | 5 | Spur mount | 15
Fight with warhorse | 10 | Control mount in battle | 20
Cover | 15 | Fast mount or dismount | 201
Soft fall | 15
1 Armor check penalty applies.
Guide with Knees: You can react instantly to guide your mount with your knees so that you can use both hands in combat. Make your Ride check at the start of your turn. If you fail, you can use only one hand this round because you need to use the other to control your mount.
Stay in Saddle: You can react instantly to try to avoid falling when your mount rears or bolts unexpectedly or when you take damage. This usage does not take an action.
Fight with Warhorse: If you direct your war-trained mount to attack in battle, you can still make your own attack or attacks normally. This usage is a free action.
Cover: You can react instantly to drop down and hang alongside your mount, using it as cover. You can''t attack or cast spells while using your mount as cover. If you fail your Ride check, you don''t get the cover benefit. This usage does not take an action.
Soft Fall: You can react instantly to try to take no damage when you fall off a mount-when it is killed or when it falls, for example. If you fail your Ride check, you take 1d6 points of falling damage. This usage does not take an action.
Leap: You can get your mount to leap obstacles as part of its movement. Use your Ride modifier or the mount''s Jump modifier, whichever is lower, to see how far the creature can jump. If you fail your Ride check, you fall off the mount when it leaps and take the appropriate falling damage (at least 1d6 points). This usage does not take an action, but is part of the mount''s movement.
Spur Mount: You can spur your mount to greater speed with a move action. A successful Ride check increases the mount''s speed by 10 feet for 1 round but deals 1 point of damage to the creature. You can use this ability every round, but each consecutive round of additional speed deals twice as much damage to the mount as the previous round (2 points, 4 points, 8 points, and so on).
Control Mount in Battle: As a move action, you can attempt to control a light horse, pony, heavy horse, or other mount not trained for combat riding while in battle. If you fail the Ride check, you can do nothing else in that round. You do not need to roll for warhorses or warponies.
Fast Mount or Dismount: You can attempt to mount or dismount from a mount of up to one size category larger than yourself as a free action, provided that you still have a move action available that round. If you fail the Ride check, mounting or dismounting is a move action. You can''t use fast mount or dismount on a mount more than one size category larger than yourself.
Action: Varies. Mounting or dismounting normally is a move action. Other checks are a move action, a free action, or no action at all, as noted above.
Special: If you are riding bareback, you take a -5 penalty on Ride checks.
If your mount has a military saddle you get a +2 circumstance bonus on Ride checks related to staying in the saddle.
The Ride skill is a prerequisite for the feats Mounted Archery, Mounted Combat, Ride-by Attack, Spirited Charge,
Trample.
If you have the Animal Affinity feat, you get a +2 bonus on Ride checks.
Synergy: If you have 5 or more ranks in Handle Animal, you get a +2 bonus on Ride checks.
Epic Use
The character can stand upon his or her mount in combat.
DC | Task
40 | Stand on mount
50 | Unconscious control
60 | Attack from cover
Stand on Mount: This allows the character to stand on his or her mount''s back even during movement or combat. The character takes no penalties to actions while doing so.
Unconscious Control: As a free action, the character can attempt to control a light horse, pony, or heavy horse while in combat. If the character fails, he or she controls the mount as a move-equivalent action. A character does not need to roll for warhorses or warponies.
Attack from Cover: The character can react instantly to drop down and hang alongside his or her mount, using it as one-half cover. The character can attack and cast spells while using his or her mount as cover without penalty. If the character fails, he or she doesn''t get the cover benefit.'),
(9,'Concentração','concentracao',1,NULL,'CONSTITUICAO',0,NULL,'You must make a Concentration check whenever you might potentially be distracted (by taking damage, by harsh weather, and so on) while engaged in some action that requires your full attention. Such actions include casting a spell, concentrating on an active spell, directing a spell, using a spell-like ability, or using a skill that would provoke an attack of opportunity. In general, if an action wouldn''t normally provoke an attack of opportunity, you need not make a Concentration check to avoid being distracted.
If the Concentration check succeeds, you may continue with the action as normal. If the check fails, the action automatically fails and is wasted. If you were in the process of casting a spell, the spell is lost. If you were concentrating on an active spell, the spell ends as if you had ceased concentrating on it. If you were directing a spell, the direction fails but the spell remains active. If you were using a spell-like ability, that use of the ability is lost. A skill use also fails, and in some cases a failed skill check may have other ramifications as well.
The table below summarizes various types of distractions that cause you to make a Concentration check. If the distraction occurs while you are trying to cast a spell, you must add the level of the spell you are trying to cast to the appropriate Concentration DC. If more than one type of distraction is present, make a check for each one; any failed Concentration check indicates that the task is not completed.
Concentration DC 1 | Distraction
10 + damage dealt | Damaged during the action.2
10 + half of continuous | Taking continuous damage during the damage last dealt action.3
Distracting spell''s save DC | Distracted by nondamaging spell.4
10 | Vigorous motion (on a moving mount, taking a bouncy wagon ride, in a small boat in rough water, belowdecks in a stormtossed ship).
15 | Violent motion (on a galloping horse, taking a very rough wagon ride, in a small boat in rapids, on the deck of a storm-tossed ship).
20 | Extraordinarily violent motion (earthquake).
15 | Entangled.
20 | Grappling or pinned. (You can cast only spells without somatic components for which you have any required material component in hand.)
5 | Weather is a high wind carrying blinding rain or sleet.
10 | Weather is wind-driven hail, dust, or debris.
Distracting spell''s save DC | Weather caused by a spell, such as storm of vengeance.4
1 If you are trying to cast, concentrate on, or direct a spell when the distraction occurs, add the level of the spell to the indicated DC.
2 Such as during the casting of a spell with a casting time of 1 round or more, or the execution of an activity that takes more than a single full-round action (such as Disable Device). Also, damage stemming from an attack of opportunity or readied attack made in response to the spell being cast (for spells with a casting time of 1 action) or the action being taken (for activities requiring no more than a full-round action).
3 Such as from acid arrow.
4 If the spell allows no save, use the save DC it would have if it did allow a save.
Action: None. Making a Concentration check doesn''t take an action; it is either a free action (when attempted reactively) or part of another action (when attempted actively).
Try Again: Yes, though a success doesn''t cancel the effect of a previous failure, such as the loss of a spell you were casting or the disruption of a spell you were concentrating on.
Special: You can use Concentration to cast a spell, use a spell-like ability, or use a skill defensively, so as to avoid attacks of opportunity altogether. This doesn''t apply to other actions that might provoke attacks of opportunity.
The DC of the check is 15 (plus the spell''s level, if casting a spell or using a spell-like ability defensively). If the Concentration check succeeds, you may attempt the action normally without provoking any attacks of opportunity. A successful Concentration check still doesn''t allow you to take 10 on another check if you are in a stressful situation; you must make the check normally. If the Concentration check fails, the related action also automatically fails (with any appropriate ramifications), and the action is wasted, just as if your concentration had been disrupted by a distraction.
A character with the Combat Casting feat gets a +4 bonus on Concentration checks made to cast a spell or use a spell-like ability while on the defensive or while grappling or pinned.
Epic Use
The character can cast spells with somatic components even while grappled.
Task | DC
Cast spell with somatic component while grappled | 50 + spell level'),
(10,'Conhecimento (Arcano)','conhecimento (arcano)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(11,'Conhecimento (Arquitetura e Engenharia)','conhecimento (arquitetura e engenharia)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(12,'Conhecimento (Geografia)','conhecimento (geografia)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(14,'Conhecimento (História)','conhecimento (historia)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(15,'Conhecimento (Local)','conhecimento (local)',1,'1','INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(16,'Conhecimento (Masmorras)','conhecimento (masmorras)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(17,'Conhecimento (Todos)','conhecimento (todos)',1,'1','INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(18,'Conhecimento (Natureza)','conhecimento (natureza)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(19,'Conhecimento (Nobreza e Realeza)','conhecimento (nobreza e realeza)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(20,'Conhecimento (Os Planos)','conhecimento (os planos)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(21,'Conhecimento (Religião)','conhecimento (religiao)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(22,'Controlar Forma','controlar forma',1,NULL,'SABEDORIA',0,NULL,NULL),
(23,'Cura','cura',1,NULL,'SABEDORIA',0,NULL,'The DC and effect depend on the task you attempt.
Task Heal | DC
First aid | 15
Long-term care | 15
Treat wound from caltrop, spike growth, or spike stones | 15
Treat poison | Poison''s save DC
Treat disease | Disease''s save DC
First Aid: You usually use first aid to save a dying character. If a character has negative hit points and is losing hit points (at the rate of 1 per round, 1 per hour, or 1 per day), you can make him or her stable. A stable character regains no hit points but stops losing them.
Long-Term Care: Providing long-term care means treating a wounded person for a day or more. If your Heal check is successful, the patient recovers hit points or ability score points (lost to ability damage) at twice the normal rate: 2 hit points per level for a full 8 hours of rest in a day, or 4 hit points per level for each full day of complete rest; 2 ability score points for a full 8 hours of rest in a day, or 4 ability score points for each full day of complete rest.
You can tend as many as six patients at a time. You need a few items and supplies (bandages, salves, and so on) that are easy to come by in settled lands. Giving long-term care counts as light activity for the healer. You cannot give long-term care to yourself.
Treat Wound from Caltrop, Spike Growth, or Spike Stones: A creature wounded by stepping on a caltrop moves at one-half normal speed. A successful Heal check removes this movement penalty.
A creature wounded by a spike growth or spike stones spell must succeed on a Reflex save or take injuries that reduce his speed by one-third. Another character can remove this penalty by taking 10 minutes to dress the victim''s injuries and succeeding on a Heal check against the spell''s save DC.
Treat Poison: To treat poison means to tend a single character who has been poisoned and who is going to take more damage from the poison (or suffer some other effect). Every time the poisoned character makes a saving throw against the poison, you make a Heal check. The poisoned character uses your check result or his or her saving throw, whichever is higher.
Treat Disease: To treat a disease means to tend a single diseased character. Every time he or she makes a saving throw against disease effects, you make a Heal check. The diseased character uses your check result or his or her saving throw, whichever is higher.
Action: Providing first aid, treating a wound, or treating poison is a standard action. Treating a disease or tending a creature wounded by a spike growth or spike stones spell takes 10 minutes of work. Providing long-term care requires 8 hours of light activity.
Try Again: Varies. Generally speaking, you can''t try a Heal check again without proof of the original check''s failure. You can always retry a check to provide first aid, assuming the target of the previous attempt is still alive.
Special: A character with the Self-Sufficient feat gets a +2 bonus on Heal checks.
A healer''s kit gives you a +2 circumstance bonus on Heal checks.
Epic Use
The character can greatly speed a patient''s recovery of hit points.
Task | DC
Quicken recovery | 50
Perfect recovery | 100
Quicken Recovery: The character can allow a character to regain hit points in a single hour as if he or she had provided long-term care for a full day (2 or 3 hit points per level, based on activity). The character can quicken the recovery of up to six patients at a time. No character''s recovery can be quickened more than once per day (even by different healers).
Perfect Recovery: The character can allow a character to regain hit points in a single hour as if he or she had provided long-term care for a full week (2 or 3 hit points per level per day, based on activity). The character can use perfect recovery on up to six patients at a time. No character''s recovery can be perfected more than once per day, nor can perfect recovery and quicken recovery both be used on the same patient in the same day (even by different healers).'),
(24,'Decifrar Escrita','decifrar escrita',1,NULL,'INTELIGENCIA',1,NULL,'You can decipher writing in an unfamiliar language or a message written in an incomplete or archaic form. The base DC is 20 for the simplest messages, 25 for standard texts, and 30 or higher for intricate, exotic, or very old writing.
If the check succeeds, you understand the general content of a piece of writing about one page long (or the equivalent). If the check fails, make a DC 5 Wisdom check to see if you avoid drawing a false conclusion about the text. (Success means that you do not draw a false conclusion; failure means that you do.)
Both the Decipher Script check and (if necessary) the Wisdom check are made secretly, so that you can''t tell whether the conclusion you draw is true or false.
Action: Deciphering the equivalent of a single page of script takes 1 minute (ten consecutive full-round actions).
Try Again: No.
Special: A character with the Diligent feat gets a +2 bonus on Decipher Script checks.
Synergy: If you have 5 or more ranks in Decipher Script, you get a +2 bonus on Use Magic Device checks involving scrolls.
Epic Use
The character can decipher magic scrolls.
Task | DC
Decipher a written spell (such as a scroll) without using read magic. One try per day. | 50 + 5 times spell level'),
(25,'Diplomacia','diplomacia',1,NULL,'CARISMA',0,NULL,'You can change the attitudes of others (nonplayer characters) with a successful Diplomacy check; see the Influencing NPC Attitudes sidebar, below, for basic DCs. In negotiations, participants roll opposed Diplomacy checks, and the winner gains the advantage. Opposed checks also resolve situations when two advocates or diplomats plead opposite cases in a hearing before a third party.
Action: Changing others'' attitudes with Diplomacy generally takes at least 1 full minute (10 consecutive full-round actions). In some situations, this time requirement may greatly increase. A rushed Diplomacy check can be made as a full-round action, but you take a -10 penalty on the check.
Try Again: Optional, but not recommended because retries usually do not work. Even if the initial Diplomacy check succeeds, the other character can be persuaded only so far, and a retry may do more harm than good. If the initial check fails, the other character has probably become more firmly committed to his position, and a retry is futile.
Special: A half-elf has a +2 racial bonus on Diplomacy checks.
If you have the Negotiator feat, you get a +2 bonus on Diplomacy checks.
Synergy: If you have 5 or more ranks in Bluff, Knowledge (nobility and royalty), or Sense Motive, you get a +2 bonus on Diplomacy checks.
Epic Use
The character can turn a person into a fanatic follower. Refer to the accompanying table.
Influencing NPC Attitudes
Use the table below to determine the effectiveness of Diplomacy checks (or Charisma checks) made to influence the attitude of a nonplayer character, or wild empathy checks made to influence the attitude of an animal or magical beast.
------New Attitude ------
Initial Attitude | Hostile | Unfriendly | Indifferent | Friendly | Helpful | Fanatic
Hostile | Less than 20 | 20 | 25 | 35 | 50 | 150
Unfriendly | Less than 5 | 5 | 15 | 25 | 40 | 120
Indifferent | - | Less than 1 | 1 | 15 | 30 | 90
Friendly | - | - | Less than 1 | 1 | 20 | 60
Helpful | - | - | - | Less than 1 | 1 | 50
Attitude | Means | Possible Actions
Hostile | Will take risks to hurt you | Attack, interfere, berate, flee
Unfriendly | Wishes you ill | Mislead, gossip, avoid, watch suspiciously, insult
Indifferent | Doesn''t much care | Socially expected interaction
Friendly | Wishes you well | Chat, advise, offer limited help, advocate
Helpful | Will take risks to help you | Protect, back up, heal, aid
Fanatic | Will give life to serve you | Fight to the death against overwhelming odds, throw self in front of onrushing dragon
Fanatic: In addition to the obvious effects, any NPC whose attitude is fanatic gains a +2 morale bonus to Strength and Constitution scores, a +1 morale bonus on Will saves, and a -1 penalty to AC whenever fighting for the character or his or her cause. This attitude will remain for one day plus one day per point of the character''s Charisma bonus, at which point the NPC''s attitude will revert to its original attitude (or indifferent, if no attitude is specified).
Treat the fanatic attitude as a mind-affecting enchantment effect for purposes of immunity, save bonuses, or being detected by the Sense Motive skill. Since it is nonmagical, it can''t be dispelled; however, any effect that suppresses or counters mind-affecting effects will affect it normally. A fanatic NPC''s attitude can''t be further adjusted by the use of skills.'),
(26,'Disfarce','disfarce',1,NULL,'CARISMA',0,NULL,'Your Disguise check result determines how good the disguise is, and it is opposed by others'' Spot check results. If you don''t draw any attention to yourself, others do not get to make Spot checks. If you come to the attention of people who are suspicious (such as a guard who is watching commoners walking through a city gate), it can be assumed that such observers are taking 10 on their Spot checks.
You get only one Disguise check per use of the skill, even if several people are making Spot checks against it. The Disguise check is made secretly, so that you can''t be sure how good the result is.
The effectiveness of your disguise depends in part on how much you''re attempting to change your appearance.
Disguise | Disguise Check Modifier
Minor details only | +5
Disguised as different gender1 | -2
Disguised as different race1 | -2
Disguised as different age category1 | -22
1These modifiers are cumulative; use any that apply.
2Per step of difference between your actual age category and your disguised age category. The steps are: young (younger than adulthood), adulthood, middle age, old, and venerable.
If you are impersonating a particular individual, those who know what that person looks like get a bonus on their Spot checks according to the table below. Furthermore, they are automatically considered to be suspicious of you, so opposed checks are always called for.
Familiarity | Viewer''s Spot Check Bonus
Recognizes on sight | +4
Friends or associates | +6
Close friends | +8
Intimate | +10
Usually, an individual makes a Spot check to see through your disguise immediately upon meeting you and each hour thereafter. If you casually meet many different creatures, each for a short time, check once per day or hour, using an average Spot modifier for the group.
Action: Creating a disguise requires 1d3x10 minutes of work.
Try Again: Yes. You may try to redo a failed disguise, but once others know that a disguise was attempted, they''ll be more suspicious.
Special: Magic that alters your form, such as alter self, disguise self, polymorph, or shapechange, grants you a +10 bonus on Disguise checks (see the individual spell descriptions). You must succeed on a Disguise check with a +10 bonus to duplicate the appearance of a specific individual using the veil spell. Divination magic that allows people to see through illusions (such as true seeing) does not penetrate a mundane disguise, but it can negate the magical component of a magically enhanced one.
You must make a Disguise check when you cast a simulacrum spell to determine how good the likeness is.
If you have the Deceitful feat, you get a +2 bonus on Disguise checks.
Synergy: If you have 5 or more ranks in Bluff, you get a +2 bonus on Disguise checks when you know that you''re being observed and you try to act in character.
Epic Use
The character can change his or her apparent height and weight much more than normal.
Disguise | Modifier
Change height and/or weight 11% to 25% | -25*
Change height and/or weight 26% to 50% | -50*
*Can be negated by any effect that can duplicate a height and/or weight change of this degree.'),
(27,'Equilíbrio','equilibrio',1,NULL,'DESTREZA',0,1,'You can walk on a precarious surface. A successful check lets you move at half your speed along the surface for 1 round. A failure by 4 or less means you can''t move for 1 round. A failure by 5 or more means you fall. The difficulty varies with the surface, as follows:
Narrow Surface | Balance DC 1 | Difficult Surface | Balance DC 1
7-12 inches wide | 10 | Uneven flagstone | 102
2-6 inches wide | 15 | Hewn stone floor | 102
Less than 2 inches wide | 20 | Sloped or angled floor | 102
1 Add modifiers from Narrow Surface Modifiers, below, as appropriate.
2 Only if running or charging. Failure by 4 or less means the character can''t run or charge, but may otherwise act normally.
Narrow Surface Modifiers
Surface | DC Modifier 1
Lightly obstructed | +2
Severely obstructed | +5
Lightly slippery | +2
Severely slippery | +5
Sloped or angled | +2
1 Add the appropriate modifier to the Balance DC of a narrow surface.
These modifiers stack.
Being Attacked while Balancing: You are considered flat-footed while balancing, since you can''t move to avoid a blow, and thus you lose your Dexterity bonus to AC (if any). If you have 5 or more ranks in Balance, you aren''t considered flat-footed while balancing. If you take damage while balancing, you must make another Balance check against the same DC to remain standing.
Accelerated Movement: You can try to walk across a precarious surface more quickly than normal. If you accept a -5 penalty, you can move your full speed as a move action. (Moving twice your speed in a round requires two Balance checks, one for each move action used.) You may also accept this penalty in order to charge across a precarious surface; charging requires one Balance check for each multiple of your speed (or fraction thereof ) that you charge.
Action: None. A Balance check doesn''t require an action; it is made as part of another action or as a reaction to a situation.
Special: If you have the Agile feat, you get a +2 bonus on Balance checks.
Synergy: If you have 5 or more ranks in Tumble, you get a +2 bonus on Balance checks.
Epic Use
Surface | DC
1-2 inches wide | 20
Up to 1 inch wide | 40
Hair-thin | 60
Liquid* | 90
Cloud | 120
*Includes any other surface that couldn''t support the character''s weight, such as a fragile branch.'),
(28,'Escalar','escalar',1,NULL,'FORCA',0,1,'With a successful Climb check, you can advance up, down, or across a slope, a wall, or some other steep incline (or even a ceiling with handholds) at one-quarter your normal speed. A slope is considered to be any incline at an angle measuring less than 60 degrees; a wall is any incline at an angle measuring 60 degrees or more.
A Climb check that fails by 4 or less means that you make no progress, and one that fails by 5 or more means that you fall from whatever height you have already attained.
A climber''s kit gives you a +2 circumstance bonus on Climb checks.
The DC of the check depends on the conditions of the climb. Compare the task with those on the following table to determine an appropriate DC.
Climb DC | Example Surface or Activity
0 | A slope too steep to walk up, or a knotted rope with a wall to brace against.
5 | A rope with a wall to brace against, or a knotted rope, or a rope affected by the rope trick spell.
10 | A surface with ledges to hold on to and stand on, such as a very rough wall or a ship''s rigging.
15 | Any surface with adequate handholds and footholds (natural or artificial), such as a very rough natural rock surface or a tree, or an unknotted rope, or pulling yourself up when dangling by your hands.
20 | An uneven surface with some narrow handholds and footholds, such as a typical wall in a dungeon or ruins.
25 | A rough surface, such as a natural rock wall or a brick wall.
25 | An overhang or ceiling with handholds but no footholds.
- | A perfectly smooth, flat, vertical surface cannot be climbed.
Climb DC Modifier 1 | Example Surface or Activity
-10 | Climbing a chimney (artificial or natural) or other location where you can brace against two opposite walls (reduces DC by 10).
-5 | Climbing a corner where you can brace against perpendicular walls (reduces DC by 5).
+5 | Surface is slippery (increases DC by 5).
1These modifiers are cumulative; use any that apply.
You need both hands free to climb, but you may cling to a wall with one hand while you cast a spell or take some other action that requires only one hand. While climbing, you can''t move to avoid a blow, so you lose your Dexterity bonus to AC (if any). You also can''t use a shield while climbing.
Any time you take damage while climbing, make a Climb check against the DC of the slope or wall. Failure means you fall from your current height and sustain the appropriate falling damage.
Accelerated Climbing: You try to climb more quickly than normal. By accepting a -5 penalty, you can move half your speed (instead of one-quarter your speed).
Making Your Own Handholds and Footholds: You can make your own handholds and footholds by pounding pitons into a wall. Doing so takes 1 minute per piton, and one piton is needed per 3 feet of distance. As with any surface that offers handholds and footholds, a wall with pitons in it has a DC of 15. In the same way, a climber with a handaxe or similar implement can cut handholds in an ice wall.
Catching Yourself When Falling: It''s practically impossible to catch yourself on a wall while falling. Make a Climb check (DC = wall''s DC + 20) to do so. It''s much easier to catch yourself on a slope (DC = slope''s DC + 10).
Catching a Falling Character While Climbing: If someone climbing above you or adjacent to you falls, you can attempt to catch the falling character if he or she is within your reach. Doing so requires a successful melee touch attack against the falling character (though he or she can voluntarily forego any Dexterity bonus to AC if desired). If you hit, you must immediately attempt a Climb check (DC = wall''s DC + 10). Success indicates that you catch the falling character, but his or her total weight, including equipment, cannot exceed your heavy load limit or you automatically fall. If you fail your Climb check by 4 or less, you fail to stop the character''s fall but don''t lose your grip on the wall. If you fail by 5 or more, you fail to stop the character''s fall and begin falling as well.
Action: Climbing is part of movement, so it''s generally part of a move action (and may be combined with other types of movement in a move action). Each move action that includes any climbing requires a separate Climb check. Catching yourself or another falling character doesn''t take an action.
Special: You can use a rope to haul a character upward (or lower a character) through sheer strength. You can lift double your maximum load in this manner.
A halfling has a +2 racial bonus on Climb checks because halflings are agile and surefooted.
The master of a lizard familiar gains a +3 bonus on Climb checks.
If you have the Athletic feat, you get a +2 bonus on Climb checks.
A creature with a climb speed has a +8 racial bonus on all Climb checks. The creature must make a Climb check to climb any wall or slope with a DC higher than 0, but it always can choose to take 10, even if rushed or threatened while climbing. If a creature with a climb speed chooses an accelerated climb (see above), it moves at double its climb speed (or at its land speed, whichever is slower) and makes a single Climb check at a -5 penalty. Such a creature retains its Dexterity bonus to Armor Class (if any) while climbing, and opponents get no special bonus to their attacks against it. It cannot, however, use the run action while climbing.
Synergy: If you have 5 or more ranks in Use Rope, you get a +2 bonus on Climb checks made to climb a rope, a knotted rope, or a rope-and-wall combination.
Epic Use
The character can climb otherwise unclimbable surfaces.
DC | Surface
70 | A perfectly smooth, flat, vertical surface
100 | A perfectly smooth, flat, overhang or ceiling
Rapid Climbing: A character can climb his or her speed as a move-equivalent action, or double his or her speed as a full-round action (requiring two Climb checks), but the character takes a -20 penalty on his or her check.
Special: The Legendary Climber feat allows a character to ignore any penalties for accelerated or rapid climbing.'),
(29,'Esconder-se','esconder-se',1,NULL,'DESTREZA',0,1,'Your Hide check is opposed by the Spot check of anyone who might see you. You can move up to one-half your normal speed and hide at no penalty. When moving at a speed greater than one-half but less than your normal speed, you take a -5 penalty. It''s practically impossible (-20 penalty) to hide while attacking, running or charging.
A creature larger or smaller than Medium takes a size bonus or penalty on Hide checks depending on its size category: Fine +16, Diminutive +12, Tiny +8, Small +4, Large -4, Huge -8, Gargantuan -12, Colossal -16.
You need cover or concealment in order to attempt a Hide check. Total cover or total concealment usually (but not always; see Special, below) obviates the need for a Hide check, since nothing can see you anyway.
If people are observing you, even casually, you can''t hide. You can run around a corner or behind cover so that you''re out of sight and then hide, but the others then know at least where you went.
If your observers are momentarily distracted (such as by a Bluff check; see below), though, you can attempt to hide. While the others turn their attention from you, you can attempt a Hide check if you can get to a hiding place of some kind. (As a general guideline, the hiding place has to be within 1 foot per rank you have in Hide.) This check, however, is made at a -10 penalty because you have to move fast.
Sniping: If you''ve already successfully hidden at least 10 feet from your target, you can make one ranged attack, then immediately hide again. You take a -20 penalty on your Hide check to conceal yourself after the shot.
Creating a Diversion to Hide: You can use Bluff to help you hide. A successful Bluff check can give you the momentary diversion you need to attempt a Hide check while people are aware of you.
Action: Usually none. Normally, you make a Hide check as part of movement, so it doesn''t take a separate action. However, hiding immediately after a ranged attack (see Sniping, above) is a move action.
Special: If you are invisible, you gain a +40 bonus on Hide checks if you are immobile, or a +20 bonus on Hide checks if you''re moving.
If you have the Stealthy feat, you get a +2 bonus on Hide checks.
A 13th-level ranger can attempt a Hide check in any sort of natural terrain, even if it doesn''t grant cover or concealment. A 17thlevel ranger can do this even while being observed.
Epic Use
The character can hide others as well as hiding him or herself.
Task | Check Modifier
Hide another | -30
Hide Another: By accepting a -30 penalty on his or her Hide check, a character can hide another adjacent creature whose size is no more than one category larger than the character''s own. Modifiers to the check for the size of the creature still apply, as do all other penalties, including those for moving faster than half speed. Likewise, a character can only hide another creature when it is not under direct observation by a third party. The creature the character hides remains hidden until it is spotted or it takes some other action that breaks its concealment, as normal.'),
(30,'Falar Idioma','falar idioma',1,'1',NULL,1,NULL,'The Speak Language skill doesn''t work like other skills. Languages work as follows.
You start at 1st level knowing one or two languages (based on your race), plus an additional number of languages equal to your starting Intelligence bonus.
You can purchase Speak Language just like any other skill, but instead of buying a rank in it, you choose a new language that you can speak.
You don''t make Speak Language checks. You either know a language or you don''t.
A literate character (anyone but a barbarian who has not spent skill points to become literate) can read and write any language she speaks. Each language has an alphabet, though sometimes several spoken languages share a single alphabet.
Common Languages and Their Alphabets
Language | Typical Speakers | Alphabet
Abyssal | Demons, chaotic evil outsiders | Infernal
Aquan | Water-based creatures | Elven
Auran | Air-based creatures | Draconic
Celestial | Good outsiders | Celestial
Common | Humans, halflings, half-elves, half-orcs | Common
Draconic | Kobolds, troglodytes, lizardfolk, dragons | Draconic
Druidic | Druids (only) | Druidic
Dwarven | Dwarves | Dwarven
Elven | Elves | Elven
Giant | Ogres, giants | Dwarven
Gnome | Gnomes | Dwarven
Goblin | Goblins, hobgoblins, bugbears | Dwarven
Gnoll | Gnolls | Common
Halfling | Halflings | Common
Ignan | Fire-based creatures | Draconic
Infernal | Devils, lawful evil outsiders | Infernal
Orc | Orcs | Dwarven
Sylvan | Dryads, brownies, leprechauns | Elven
Terran | Xorns and other earth-based creatures | Dwarven
Undercommon | Drow | Elven
Action: Not applicable.
Try Again: Not applicable. There are no Speak Language checks to fail.'),
(31,'Falsificação','falsificacao',1,NULL,'INTELIGENCIA',0,NULL,'Forgery requires writing materials appropriate to the document being forged, enough light or sufficient visual acuity to see the details of what you''re writing, wax for seals (if appropriate), and some time. To forge a document on which the handwriting is not specific to a person (military orders, a government decree, a business ledger, or the like), you need only to have seen a similar document before, and you gain a +8 bonus on your check. To forge a signature, you need an autograph of that person to copy, and you gain a +4 bonus on the check. To forge a longer document written in the hand of some particular person, a large sample of that person''s handwriting is needed.
The Forgery check is made secretly, so that you''re not sure how good your forgery is. As with Disguise, you don''t even need to make a check until someone examines the work. Your Forgery check is opposed by the Forgery check of the person who examines the document to check its authenticity. The examiner gains modifiers on his or her check if any of the conditions on the table below exist.
Condition | Reader''s Forgery Check Modifier
Type of document unknown to reader | -2
Type of document somewhat known to reader | +0
Type of document well known to reader | +2
Handwriting not known to reader | -2
Handwriting somewhat known to reader | +0
Handwriting intimately known to reader | +2
Reader only casually reviews the document | -2
A document that contradicts procedure, orders, or previous knowledge, or one that requires sacrifice on the part of the person checking the document can increase that character''s suspicion (and thus create favorable circumstances for the checker''s opposing Forgery check).
Action: Forging a very short and simple document takes about 1 minute. A longer or more complex document takes 1d4 minutes per page.
Try Again: Usually, no. A retry is never possible after a particular reader detects a particular forgery. But the document created by the forger might still fool someone else. The result of a Forgery check for a particular document must be used for every instance of a different reader examining the document. No reader can attempt to detect a particular forgery more than once; if that one opposed check goes in favor of the forger, then the reader can''t try using his own skill again, even if he''s suspicious about the document.
Special: If you have the Deceitful feat, you get a +2 bonus on Forgery checks.
Restriction: Forgery is language-dependent; thus, to forge documents and detect forgeries, you must be able to read and write the language in question. A barbarian can''t learn the Forgery skill unless he has learned to read and write.
Epic Use
The character can forge handwriting he or she haven''t even seen.
Condition | Reader''s Check Modifier
Forge document without sample | +50
Forge Document without Sample: The character can forge a document without having seen a similar document or having a sample of the handwriting to be copied.'),
(32,'Furtividade','furtividade',1,NULL,'DESTREZA',0,1,'Your Move Silently check is opposed by the Listen check of anyone who might hear you. You can move up to one-half your normal speed at no penalty. When moving at a speed greater than one-half but less than your full speed, you take a -5 penalty. It''s practically impossible (-20 penalty) to move silently while running or charging.
Noisy surfaces, such as bogs or undergrowth, are tough to move silently across. When you try to sneak across such a surface, you take a penalty on your Move Silently check as indicated below.
Surface | Check Modifier
Noisy (scree, shallow or deep bog, undergrowth, dense rubble) | -2
Very noisy (dense undergrowth, deep snow) | -5
Action:None. A Move Silently check is included in your movement or other activity, so it is part of another action.
Special: The master of a cat familiar gains a +3 bonus on Move Silently checks.
A halfling has a +2 racial bonus on Move Silently checks.
If you have the Stealthy feat, you get a +2 bonus on Move Silently checks.'),
(33,'Identificar Magia','identificar magia',1,NULL,'INTELIGENCIA',1,NULL,'Use this skill to identify spells as they are cast or spells already in place.
Spellcraft DC | Task
13 | When using read magic, identify a glyph of warding. No action required.
15 + spell level | Identify a spell being cast. (You must see or hear the spell''s verbal or somatic components.) No action required. No retry.
15 + spell level | Learn a spell from a spellbook or scroll (wizard only). No retry for that spell until you gain at least 1 rank in Spellcraft (even if you find another source to try to learn the spell from). Requires 8 hours.
15 + spell level | Prepare a spell from a borrowed spellbook (wizard only). One try per day. No extra time required.
15 + spell level | When casting detect magic, determine the school of magic involved in the aura of a single item or creature you can see. (If the aura is not a spell effect, the DC is 15 + one-half caster level.) No action required.
19 | When using read magic, identify a symbol. No action required.
20 + spell level | Identify a spell that''s already in place and in effect. You must be able to see or detect the effects of the spell. No action required. No retry.
20 + spell level | Identify materials created or shaped by magic, such as noting that an iron wall is the result of a wall of iron spell. No action required. No retry.
20 + spell level | Decipher a written spell (such as a scroll) without using read magic. One try per day. Requires a full-round action.
25 + spell level | After rolling a saving throw against a spell targeted on you, determine what that spell was. No action required. No retry.
25 | Identify a potion. Requires 1 minute. No retry.
20 | Draw a diagram to allow dimensional anchor to be cast on a magic circle spell. Requires 10 minutes. No retry. This check is made secretly so you do not know the result.
30 or higher | Understand a strange or unique magical effect, such as the effects of a magic stream. Time required varies. No retry.
You can identify spells and magic effects. The DCs for Spellcraft checks relating to various tasks are summarized on the table above.
Action: Varies, as noted above.
Try Again: See above.
Special: If you are a specialist wizard, you get a +2 bonus on Spellcraft checks when dealing with a spell or effect from your specialty school. You take a -5 penalty when dealing with a spell or effect from a prohibited school (and some tasks, such as learning a prohibited spell, are just impossible).
If you have the Magical Aptitude feat, you get a +2 bonus on Spellcraft checks.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Use Magic Device, you get a +2 bonus on Spellcraft checks to decipher spells on scrolls.
If you have 5 or more ranks in Spellcraft, you get a +2 bonus on Use Magic Device checks related to scrolls.
Additionally, certain spells allow you to gain information about magic, provided that you make a successful Spellcraft check as detailed in the spell description.
Epic Use
The character can identify properties of a magic item.
DC | Task
50 + caster level | Identify basic property of magic item
70 + caster level | Identify all properties of magic item
50 | Quick identification of alchemical substances and potions
Identify Basic Property of Magic Item: This use of the skill requires one round of inspection, and functions exactly as if the character had cast an identify spell on the item. A character can''t attempt this on the same item more than once.
Identify All Properties of Magic Item: This requires one minute of inspection, and reveals all properties of a single magic item (including command words and charges remaining). A character can''t attempt this on the same item more than once. If an item has different caster levels for different properties, use the highest caster level.
Quick Identification: A character can identify a substance or potion in the field as a full-round action, without an alchemical lab or any cost. The character can''t retry this check (or take 20); if he or she fails, the character must identify the substance in an alchemical lab, as normal.'),
(34,'Intimidação','intimidacao',1,NULL,'CARISMA',0,NULL,'You can change another''s behavior with a successful check. Your Intimidate check is opposed by the target''s modified level check (1d20 + character level or Hit Dice + target''s Wisdom bonus [if any] + target''s modifiers on saves against fear). If you beat your target''s check result, you may treat the target as friendly, but only for the purpose of actions taken while it remains intimidated. (That is, the target retains its normal attitude, but will chat, advise, offer limited help, or advocate on your behalf while intimidated. See the Diplomacy skill, above, for additional details.) The effect lasts as long as the target remains in your presence, and for 1d6x10 minutes afterward. After this time, the target''s default attitude toward you shifts to unfriendly (or, if normally unfriendly, to hostile).
If you fail the check by 5 or more, the target provides you with incorrect or useless information, or otherwise frustrates your efforts.
Demoralize Opponent: You can also use Intimidate to weaken an opponent''s resolve in combat. To do so, make an Intimidate check opposed by the target''s modified level check (see above). If you win, the target becomes shaken for 1 round. A shaken character takes a -2 penalty on attack rolls, ability checks, and saving throws. You can intimidate only an opponent that you threaten in melee combat and that can see you.
Action: Varies. Changing another''s behavior requires 1 minute of interaction. Intimidating an opponent in combat is a standard action.
Try Again: Optional, but not recommended because retries usually do not work. Even if the initial check succeeds, the other character can be intimidated only so far, and a retry doesn''t help. If the initial check fails, the other character has probably become more firmly resolved to resist the intimidator, and a retry is futile.
Special: You gain a +4 bonus on your Intimidate check for every size category that you are larger than your target. Conversely, you take a -4 penalty on your Intimidate check for every size category that you are smaller than your target.
A character immune to fear can''t be intimidated, nor can nonintelligent creatures.
If you have the Persuasive feat, you get a +2 bonus on Intimidate checks.
Synergy: If you have 5 or more ranks in Bluff, you get a +2 bonus on Intimidate checks.
Epic Use
The DC to intimidate any creature whose attitude is fanatic is increased by +20.'),
(35,'Natação','natacao',1,NULL,'FORCA',0,2,'Make a Swim check once per round while you are in the water. Success means you may swim at up to one-half your speed (as a full-round action) or at one-quarter your speed (as a move action). If you fail by 4 or less, you make no progress through the water. If you fail by 5 or more, you go underwater.
If you are underwater, either because you failed a Swim check or because you are swimming underwater intentionally, you must hold your breath. You can hold your breath for a number of rounds equal to your Constitution score, but only if you do nothing other than take move actions or free actions. If you take a standard action or a full-round action (such as making an attack), the remainder of the duration for which you can hold your breath is reduced by 1 round. (Effectively, a character in combat can hold his or her breath only half as long as normal.) After that period of time, you must make a DC 10 Constitution check every round to continue holding your breath. Each round, the DC for that check increases by 1. If you fail the Constitution check, you begin to drown.
The DC for the Swim check depends on the water, as given on the table below.
Water | Swim DC
Calm water | 10
Rough water | 15
Stormy water | 201
1 You can''t take 10 on a Swim check in stormy water, even if you aren''t otherwise being threatened or distracted.
Each hour that you swim, you must make a DC 20 Swim check or take 1d6 points of nonlethal damage from fatigue.
Action: A successful Swim check allows you to swim one-quarter of your speed as a move action or one-half your speed as a full-round action.
Special: Swim checks are subject to double the normal armor check penalty and encumbrance penalty.
If you have the Athletic feat, you get a +2 bonus on Swim checks.
If you have the Endurance feat, you get a +4 bonus on Swim checks made to avoid taking nonlethal damage from fatigue.
A creature with a swim speed can move through water at its indicated speed without making Swim checks. It gains a +8 racial bonus on any Swim check to perform a special action or avoid a hazard. The creature always can choose to take 10 on a Swim check, even if distracted or endangered when swimming. Such a creature can use the run action while swimming, provided that it swims in a straight line.
Epic Use
The character can swim up vertical surfaces, or swim much faster than normal.
DC | Task
80 | Swim up waterfall
Swim up Waterfall: This use of the skill allows a character to swim an angled or vertical surface, as long as he or she remains completely or mostly immersed in water. Other examples might include swimming up a whirlpool or an incredibly large wave.
Circumstance | DC Modifier
Speed swimming | -20
Speed Swimming: By taking a -20 penalty on the check, a character can swim his or her speed as a move-equivalent action, or double his or her speed as a full-round action.'),
(36,'Observar','observar',1,NULL,'SABEDORIA',0,NULL,'The Spot skill is used primarily to detect characters or creatures who are hiding. Typically, your Spot check is opposed by the Hide check of the creature trying not to be seen. Sometimes a creature isn''t intentionally hiding but is still difficult to see, so a successful Spot check is necessary to notice it.
A Spot check result higher than 20 generally lets you become aware of an invisible creature near you, though you can''t actually see it.
Spot is also used to detect someone in disguise (see the Disguise skill), and to read lips when you can''t hear or understand what someone is saying.
Spot checks may be called for to determine the distance at which an encounter begins. A penalty applies on such checks, depending on the distance between the two individuals or groups, and an additional penalty may apply if the character making the Spot check is distracted (not concentrating on being observant).
Condition | Penalty
Per 10 feet of distance | -1
Spotter distracted | -5
Read Lips: To understand what someone is saying by reading lips, you must be within 30 feet of the speaker, be able to see him or her speak, and understand the speaker''s language. (This use of the skill is language-dependent.) The base DC is 15, but it increases for complex speech or an inarticulate speaker. You must maintain a line of sight to the lips being read.
If your Spot check succeeds, you can understand the general content of a minute''s worth of speaking, but you usually still miss certain details. If the check fails by 4 or less, you can''t read the speaker''s lips. If the check fails by 5 or more, you draw some incorrect conclusion about the speech. The check is rolled secretly in this case, so that you don''t know whether you succeeded or missed by 5.
Action: Varies. Every time you have a chance to spot something in a reactive manner you can make a Spot check without using an action. Trying to spot something you failed to see previously is a move action. To read lips, you must concentrate for a full minute before making a Spot check, and you can''t perform any other action (other than moving at up to half speed) during this minute.
Try Again: Yes. You can try to spot something that you failed to see previously at no penalty. You can attempt to read lips once per minute.
Special: A fascinated creature takes a -4 penalty on Spot checks made as reactions.
If you have the Alertness feat, you get a +2 bonus on Spot checks.
A ranger gains a bonus on Spot checks when using this skill against a favored enemy.
An elf has a +2 racial bonus on Spot checks.
A half-elf has a +1 racial bonus on Spot checks.
The master of a hawk familiar gains a +3 bonus on Spot checks in daylight or other lighted areas.
The master of an owl familiar gains a +3 bonus on Spot checks in shadowy or other darkened areas.
Epic Use
The character can pinpoint the location of an invisible creature, or detect an illusion with a visual component.
DC | Task
20 | Notice presence of active invisible creature
30 | Notice presence of unmoving, living invisible creature
40 | Notice presence of inanimate invisible object
40 | Notice presence of unmoving, unliving invisible creature
80 | Defeat illusion
A character can use Spot to notice the presence of an invisible creature. The relevant DCs are reprinted here. If the character beats the DC by 20 or more, he or she can pinpoint the location of the invisible creature, though it still maintains total concealment from the character (50% miss chance).
Defeat Illusion: The character can automatically detect any illusion with a visual component for what it truly is. No Will save is required, and the character doesn''t have to interact with the illusion (but he or she must be able to see it).
Using Spot to Read Lips
Task | DC Modifier
Read lips while moving at up to full speed | +20
Pronounce unfamiliar language | +20
Pronounce Unfamiliar Language: This use of the skill allows a character to repeat the speech of an observed creature, potentially allowing a comrade to translate the speech. It doesn''t grant the character any ability to understand the language spoken.'),
(37,'Obter Informação','obter informacao',1,NULL,'CARISMA',0,NULL,'An evening''s time, a few gold pieces for buying drinks and making friends, and a DC 10 Gather Information check get you a general idea of a city''s major news items, assuming there are no obvious reasons why the information would be withheld. The higher your check result, the better the information.
If you want to find out about a specific rumor, or a specific item, or obtain a map, or do something else along those lines, the DC for the check is 15 to 25, or even higher.
Action: A typical Gather Information check takes 1d4+1 hours.
Try Again: Yes, but it takes time for each check. Furthermore, you may draw attention to yourself if you repeatedly pursue a certain type of information.
Special: A half-elf has a +2 racial bonus on Gather Information checks.
If you have the Investigator feat, you get a +2 bonus on Gather Information checks.
Synergy: If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
Epic Use
The character can gather information without eliciting suspicion.
Task | Check Modifier
Avoid suspicion | -20
Avoid Suspicion: By accepting a -20 penalty on his or her Gather Information check, a character can avoid any suspicions that might otherwise be aroused by someone pursuing sensitive information.'),
(38,'Ofícios','oficios',1,'1','INTELIGENCIA',0,NULL,'Like Knowledge, Perform, and Profession, Craft is actually a number of separate skills. You could have several Craft skills, each with its own ranks, each purchased as a separate skill.
A Craft skill is specifically focused on creating something. If nothing is created by the endeavor, it probably falls under the heading of a Profession skill.
You can practice your trade and make a decent living, earning about half your check result in gold pieces per week of dedicated work. You know how to use the tools of your trade, how to perform the craft''s daily tasks, how to supervise untrained helpers, and how to handle common problems. (Untrained laborers and assistants earn an average of 1 silver piece per day.)
The basic function of the Craft skill, however, is to allow you to make an item of the appropriate type. The DC depends on the complexity of the item to be created. The DC, your check results, and the price of the item determine how long it takes to make a particular item. The item''s finished price also determines the cost of raw materials.
In some cases, the fabricate spell can be used to achieve the results of a Craft check with no actual check involved. However, you must make an appropriate Craft check when using the spell to make articles requiring a high degree of craftsmanship.
A successful Craft check related to woodworking in conjunction with the casting of the ironwood spell enables you to make wooden items that have the strength of steel.
When casting the spell minor creation, you must succeed on an appropriate Craft check to make a complex item.
All crafts require artisan''s tools to give the best chance of success. If improvised tools are used, the check is made with a -2 circumstance penalty. On the other hand, masterwork artisan''s tools provide a +2 circumstance bonus on the check.
To determine how much time and money it takes to make an item, follow these steps.
1. Find the item''s price. Put the price in silver pieces (1 gp = 10 sp).
2. Find the DC from the table below.
3. Pay one-third of the item''s price for the cost of raw materials.
4. Make an appropriate Craft check representing one week''s work. If the check succeeds, multiply your check result by the DC. If the result x the DC equals the price of the item in sp, then you have completed the item. (If the result x the DC equals double or triple the price of the item in silver pieces, then you''ve completed the task in one-half or one-third of the time. Other multiples of the DC reduce the time in the same manner.) If the result x the DC doesn''t equal the price, then it represents the progress you''ve made this week. Record the result and make a new Craft check for the next week. Each week, you make more progress until your total reaches the price of the item in silver pieces.
If you fail a check by 4 or less, you make no progress this week.
If you fail by 5 or more, you ruin half the raw materials and have to pay half the original raw material cost again.
Progress by the Day: You can make checks by the day instead of by the week. In this case your progress (check result x DC) is in copper pieces instead of silver pieces.
Creating Masterwork Items: You can make a masterwork item-a weapon, suit of armor, shield, or tool that conveys a bonus on its use through its exceptional craftsmanship, not through being magical. To create a masterwork item, you create the masterwork component as if it were a separate item in addition to the standard item. The masterwork component has its own price (300 gp for a weapon or 150 gp for a suit of armor or a shield) and a Craft DC of 20. Once both the standard component and the masterwork component are completed, the masterwork item is finished. Note: The cost you pay for the masterwork component is one-third of the given amount, just as it is for the cost in raw materials.
Repairing Items: Generally, you can repair an item by making checks against the same DC that it took to make the item in the first place. The cost of repairing an item is one-fifth of the item''s price.
When you use the Craft skill to make a particular sort of item, the DC for checks involving the creation of that item are typically as given on the following table.
Item | Craft Skill | Craft DC
Acid | Alchemy1 | 15
Alchemist''s fire, smokestick, or tindertwig | Alchemy1 | 20
Antitoxin, sunrod, tanglefoot bag, or thunderstone | Alchemy1 | 25
Armor or shield | Armorsmithing | 10 + AC bonus
Longbow or shortbow | Bowmaking | 12
Composite longbow or composite shortbow | Bowmaking | 15
Composite longbow or composite shortbow with high strength rating | Bowmaking | 15 + (2 x rating)
Crossbow | Weaponsmithing | 15
Simple melee or thrown weapon | Weaponsmithing | 12
Martial melee or thrown weapon | Weaponsmithing | 15
Exotic melee or thrown weapon | Weaponsmithing | 18
Mechanical trap | Trapmaking | Varies2
Very simple item (wooden spoon) | Varies | 5
Typical item (iron pot) | Varies | 10
High-quality item (bell) | Varies | 15
Complex or superior item (lock) | Varies | 20
1 You must be a spellcaster to craft any of these items.
2 Traps have their own rules for construction.
Action: Does not apply. Craft checks are made by the day or week (see above).
Try Again: Yes, but each time you miss by 5 or more, you ruin half the raw materials and have to pay half the original raw material cost again.
Special: A dwarf has a +2 racial bonus on Craft checks that are related to stone or metal, because dwarves are especially capable with stonework and metalwork.
A gnome has a +2 racial bonus on Craft (alchemy) checks because gnomes have sensitive noses.
You may voluntarily add +10 to the indicated DC to craft an item. This allows you to create the item more quickly (since you''ll be multiplying this higher DC by your Craft check result to determine progress). You must decide whether to increase the DC before you make each weekly or daily check.
To make an item using Craft (alchemy), you must have alchemical equipment and be a spellcaster. If you are working in a city, you can buy what you need as part of the raw materials cost to make the item, but alchemical equipment is difficult or impossible to come by in some places. Purchasing and maintaining an alchemist''s lab grants a +2 circumstance bonus on Craft (alchemy) checks because you have the perfect tools for the job, but it does not affect the cost of any items made using the skill.
Synergy: If you have 5 ranks in a Craft skill, you get a +2 bonus on Appraise checks related to items made with that Craft skill.
Epic Use
The character can craft items more quickly than normal.
Task | DC
Quick creation | +10 or more to DC
Quick Creation: A character can voluntarily increase the DC of crafting an item by any multiple of 10. This allows the character to create an item more quickly (since he or she will be multiplying this higher DC by his or her skill check result to determine progress). The character must decide the increase to the DC before making the check.
Craft (Alchemy)
Task | DC (or DC Modifier)
Create augmented substance | +20 or more to DC
Create Augmented Alchemical Item or Substance: This requires the Augmented Alchemy feat, and allows a character to create alchemical items and substances of greater power than normal. To augment an alchemical substance, add +20 to the DC required to create the item and multiply the cost by 5. If the item or substance deals damage, double the damage dealt. If the item or substance doesn''t deal damage, double the duration of its effect. If the item or substance doesn''t deal damage and doesn''t have a specific listed duration (or has an instantaneous duration), double all dimensions of its area. If the item or substance doesn''t fit any of these categories, then it cannot be improved in this manner. A character can create an item with multiple degrees of augmentation. For every additional multiplier applied to damage, duration, or area, add an additional +20 to the DC and add an additional 5 to the cost multiplier.
Item | Effect of Augmenting
Acid | Direct hit 2d6, splash 2
Alchemist''s fire | Direct hit 2d6, splash 2
Antitoxin | Duration 2 hours
Smokestick | Smoke fills a 20-foot cube
Sunrod | Glows for 12 hours
Tanglefoot bag | Becomes brittle and fragile after 20 minutes
Tindertwig | No effect'),
(39,'Operar Mecanismo','operar mecanismo',1,NULL,'INTELIGENCIA',1,NULL,'The Disable Device check is made secretly, so that you don''t necessarily know whether you''ve succeeded.
The DC depends on how tricky the device is. Disabling (or rigging or jamming) a fairly simple device has a DC of 10; more intricate and complex devices have higher DCs.
If the check succeeds, you disable the device. If it fails by 4 or less, you have failed but can try again. If you fail by 5 or more, something goes wrong. If the device is a trap, you spring it. If you''re attempting some sort of sabotage, you think the device is disabled, but it still works normally.
You also can rig simple devices such as saddles or wagon wheels to work normally for a while and then fail or fall off some time later (usually after 1d4 rounds or minutes of use).
Device | Time | Disable Device DC 1 | Example
Simple | 1 round | 10 | Jam a lock
Tricky | 1d4 rounds | 15 | Sabotage a wagon wheel
Difficult | 2d4 rounds | 20 | Disarm a trap, reset a trap
Wicked | 2d4 rounds | 25 | Disarm a complex trap, cleverly sabotage a clockwork device
1If you attempt to leave behind no trace of your tampering, add 5 to the DC.
Action: The amount of time needed to make a Disable Device check depends on the task, as noted above. Disabling a simple device takes 1 round and is a full-round action. An intricate or complex device requires 1d4 or 2d4 rounds.
Try Again: Varies. You can retry if you have missed the check by 4 or less, though you must be aware that you have failed in order to try again.
Special: If you have the Nimble Fingers feat, you get a +2 bonus on Disable Device checks.
A rogue who beats a trap''s DC by 10 or more can study the trap, figure out how it works, and bypass it (along with her companions) without disarming it.
Restriction: Rogues (and other characters with the trapfinding class feature) can disarm magic traps. A magic trap generally has a DC of 25 + the spell level of the magic used to create it.
The spells fire trap, glyph of warding, symbol, and teleportation circle also create traps that a rogue can disarm with a successful Disable Device check. spike growth and spike stones, however, create magic traps against which Disable Device checks do not succeed. See the individual spell descriptions for details.
Epic Use
The character can rush his or her Disable Device attempt, reducing the amount of time it takes to perform the attempt.
Reduce to | DC Modifier
1 round | +20
Move-equivalent action | +50
Free action | +100
Other Ways to Beat A Trap
It''s possible to ruin many traps without making a Disable Device check.
Ranged Attack Traps: Once a trap''s location is known, the obvious way to ruin it is to smash the mechanism-assuming the mechanism can be accessed. Failing that, it''s possible to plug up the holes from which the projectiles emerge. Doing this prevents the trap from firing unless its ammunition does enough damage to break through the plugs.
Melee Attack Traps: These devices can be thwarted by smashing the mechanism or blocking the weapons, as noted above. Alternatively, if a character studies the trap as it triggers, he might be able to time his dodges just right to avoid damage. A character who is doing nothing but studying a trap when it first goes off gains a +4 dodge bonus against its attacks if it is triggered again within the next minute.
Pits: Disabling a pit trap generally ruins only the trapdoor, making it an uncovered pit. Filling in the pit or building a makeshift bridge across it is an application of manual labor, not the Disable Device skill. Characters could neutralize any spikes at the bottom of a pit by attacking them-they break just as daggers do.
Magic Traps: Dispel magic helps here. Someone who succeeds on a caster level check against the level of the trap''s creator suppresses the trap for 1d4 rounds. This works only with a targeted dispel magic, not the area version (see the spell description).'),
(40,'Ouvir','ouvir',1,NULL,'SABEDORIA',0,NULL,'Your Listen check is either made against a DC that reflects how quiet the noise is that you might hear, or it is opposed by your target''s Move Silently check.
Listen DC | Sound
-10 | A battle
0 | People talking1
5 | A person in medium armor walking at a slow pace (10 ft./round) trying not to make any noise.
10 | An unarmored person walking at a slow pace (15 ft./round) trying not to make any noise
15 | A 1st-level rogue using Move Silently to sneak past the listener
15 | People whispering1
19 | A cat stalking
30 | An owl gliding in for a kill
1 If you beat the DC by 10 or more, you can make out what''s being said, assuming that you understand the language.
Listen DC Modifier | Condition
+5 | Through a door
+15 | Through a stone wall
+1 | Per 10 feet of distance
+5 | Listener distracted
In the case of people trying to be quiet, the DCs given on the table could be replaced by Move Silently checks, in which case the indicated DC would be their average check result.
Action: Varies. Every time you have a chance to hear something in a reactive manner (such as when someone makes a noise or you move into a new area), you can make a Listen check without using an action. Trying to hear something you failed to hear previously is a move action.
Try Again: Yes. You can try to hear something that you failed to hear previously with no penalty.
Special: When several characters are listening to the same thing, a single 1d20 roll can be used for all the individuals'' Listen checks.
A fascinated creature takes a -4 penalty on Listen checks made as reactions.
If you have the Alertness feat, you get a +2 bonus on Listen checks.
A ranger gains a bonus on Listen checks when using this skill against a favored enemy.
An elf, gnome, or halfling has a +2 racial bonus on Listen checks.
A half-elf has a +1 racial bonus on Listen checks..
A sleeping character may make Listen checks at a -10 penalty. A successful check awakens the sleeper.
Epic Use
The character can pinpoint the location of an invisible creature, or detect an illusion with an auditory component.
DC | Task
80 | Defeat illusion with auditory component
Defeat Illusion: The character can automatically detect any illusion with an auditory component for what it truly is. No Will save is required, and the character doesn''t have to interact with the illusion (but he or she must be able to hear its auditory component). Special: A character can use Listen to notice the presence of an invisible creature (generally opposed by a Move Silently check). If the character beats the DC by 20 or more, he or she can pinpoint the location of the invisible creature, though it still maintains total concealment from the character (50% miss chance).'),
(41,'Prestidigitação','prestidigitacao',1,NULL,'DESTREZA',1,1,'A DC 10 Sleight of Hand check lets you palm a coin-sized, unattended object. Performing a minor feat of legerdemain, such as making a coin disappear, also has a DC of 10 unless an observer is determined to note where the item went.
When you use this skill under close observation, your skill check is opposed by the observer''s Spot check. The observer''s success doesn''t prevent you from performing the action, just from doing it unnoticed.
You can hide a small object (including a light weapon or an easily concealed ranged weapon, such as a dart, sling, or hand crossbow) on your body. Your Sleight of Hand check is opposed by the Spot check of anyone observing you or the Search check of anyone frisking you. In the latter case, the searcher gains a +4 bonus on the Search check, since it''s generally easier to find such an object than to hide it. A dagger is easier to hide than most light weapons, and grants you a +2 bonus on your Sleight of Hand check to conceal it. An extraordinarily small object, such as a coin, shuriken, or ring, grants you a +4 bonus on your Sleight of Hand check to conceal it, and heavy or baggy clothing (such as a cloak) grants you a +2 bonus on the check.
Drawing a hidden weapon is a standard action and doesn''t provoke an attack of opportunity.
If you try to take something from another creature, you must make a DC 20 Sleight of Hand check to obtain it. The opponent makes a Spot check to detect the attempt, opposed by the same Sleight of Hand check result you achieved when you tried to grab the item. An opponent who succeeds on this check notices the attempt, regardless of whether you got the item.
You can also use Sleight of Hand to entertain an audience as though you were using the Perform skill. In such a case, your ''act'' encompasses elements of legerdemain, juggling, and the like.
Sleight of Hand DC | Task
10 | Palm a coin-sized object, make a coin disappear
20 | Lift a small object from a person
Action: Any Sleight of Hand check normally is a standard action. However, you may perform a Sleight of Hand check as a free action by taking a -20 penalty on the check.
Try Again: Yes, but after an initial failure, a second Sleight of Hand attempt against the same target (or while you are being watched by the same observer who noticed your previous attempt) increases the DC for the task by 10.
Special: If you have the Deft Hands feat, you get a +2 bonus on Sleight of Hand checks.
Synergy: If you have 5 or more ranks in Bluff, you get a +2 bonus on Sleight of Hand checks.
Untrained: An untrained Sleight of Hand check is simply a Dexterity check. Without actual training, you can''t succeed on any Sleight of Hand check with a DC higher than 10, except for hiding an object on your body.
Epic Use
The character can lift another''s weapon and perform major feats of legerdemain.
DC | Task
50 | Lift a sheathed weapon from another creature and hide it on the character''s person, if the weapon is no more than one size category larger than the character''s own size.
80 | Make an adjacent, willing creature or object of the character''s size or smaller ''disappear'' while in plain view. In fact, the willing creature or object is displaced up to 10 feet away-make a separate Hide check to determine how well the ''disappeared'' creature or object is hidden.'),
(42,'Procurar','procurar',1,NULL,'INTELIGENCIA',0,NULL,'You generally must be within 10 feet of the object or surface to be searched. The table below gives DCs for typical tasks involving the Search skill.
Task | Search DC
Ransack a chest full of junk to find a certain item | 10
Notice a typical secret door or a simple trap | 20
Find a difficult nonmagical trap (rogue only)1 | 21 or higher
Find a magic trap (rogue only)1 | 25 + level of spell used to create trap
Notice a well-hidden secret door | 30
Find a footprint | Varies2
1 Dwarves (even if they are not rogues) can use Search to find traps built into or out of stone.
2 A successful Search check can find a footprint or similar sign of a creature''s passage, but it won''t let you find or follow a trail. See the Track feat for the appropriate DC.
Action: It takes a full-round action to search a 5-foot-by-5-foot area or a volume of goods 5 feet on a side.
Special: An elf has a +2 racial bonus on Search checks, and a half-elf has a +1 racial bonus. An elf (but not a half-elf) who simply passes within 5 feet of a secret or concealed door can make a Search check to find that door.
If you have the Investigator feat, you get a +2 bonus on Search checks.
The spells explosive runes, fire trap, glyph of warding, symbol, and teleportation circle create magic traps that a rogue can find by making a successful Search check and then can attempt to disarm by using Disable Device. Identifying the location of a snare spell has a DC of 23. spike growth and spike stones create magic traps that can be found using Search, but against which Disable Device checks do not succeed. See the individual spell descriptions for details.
Active abjuration spells within 10 feet of each other for 24 hours or more create barely visible energy fluctuations. These fluctuations give you a +4 bonus on Search checks to locate such abjuration spells.
Synergy: If you have 5 or more ranks in Search, you get a +2 bonus on Survival checks to find or follow tracks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks to find secret doors or hidden compartments.
Restriction: While anyone can use Search to find a trap whose DC is 20 or lower, only a rogue can use Search to locate traps with higher DCs. (Exception: The spell find traps temporarily enables a cleric to use the Search skill as if he were a rogue.)
A dwarf, even one who is not a rogue, can use the Search skill to find a difficult trap (one with a DC higher than 20) if the trap is built into or out of stone. He gains a +2 racial bonus on the Search check from his stonecunning ability.
Epic Use
The character can sense the presence of magic in an area.
Task | DC
Sense magic | 60
Sense Magic: The character senses the presence of any active magical effects in the area being searched. The character can''t determine the number, strength, or type of the effects.'),
(43,'Profissão','profissao',1,'1','SABEDORIA',1,NULL,'Like Craft, Knowledge, and Perform, Profession is actually a number of separate skills. You could have several Profession skills, each with its own ranks, each purchased as a separate skill. While a Craft skill represents ability in creating or making an item, a Profession skill represents an aptitude in a vocation requiring a broader range of less specific knowledge.
You can practice your trade and make a decent living, earning about half your Profession check result in gold pieces per week of dedicated work. You know how to use the tools of your trade, how to perform the profession''s daily tasks, how to supervise helpers, and how to handle common problems.
Action: Not applicable. A single check generally represents a week of work.
Try Again: Varies. An attempt to use a Profession skill to earn an income cannot be retried. You are stuck with whatever weekly wage your check result brought you. Another check may be made after a week to determine a new income for the next period of time. An attempt to accomplish some specific task can usually be retried.
Untrained: Untrained laborers and assistants (that is, characters without any ranks in Profession) earn an average of 1 silver piece per day.'),
(44,'Saltar','saltar',1,NULL,'FORCA',0,1,'The DC and the distance you can cover vary according to the type of jump you are attempting (see below).
Your Jump check is modified by your speed. If your speed is 30 feet then no modifier based on speed applies to the check. If your speed is less than 30 feet, you take a -6 penalty for every 10 feet of speed less than 30 feet. If your speed is greater than 30 feet, you gain a +4 bonus for every 10 feet beyond 30 feet.
All Jump DCs given here assume that you get a running start, which requires that you move at least 20 feet in a straight line before attempting the jump. If you do not get a running start, the DC for the jump is doubled.
Distance moved by jumping is counted against your normal maximum movement in a round.
If you have ranks in Jump and you succeed on a Jump check, you land on your feet (when appropriate). If you attempt a Jump check untrained, you land prone unless you beat the DC by 5 or more.
Long Jump: A long jump is a horizontal jump, made across a gap like a chasm or stream. At the midpoint of the jump, you attain a vertical height equal to one-quarter of the horizontal distance. The DC for the jump is equal to the distance jumped (in feet).
If your check succeeds, you land on your feet at the far end. If you fail the check by less than 5, you don''t clear the distance, but you can make a DC 15 Reflex save to grab the far edge of the gap. You end your movement grasping the far edge. If that leaves you dangling over a chasm or gap, getting up requires a move action and a DC 15 Climb check.
Long Jump Distance | Jump DC 1
5 feet | 5
10 feet | 10
15 feet | 15
20 feet | 20
25 feet | 25
30 feet | 30
1 Requires a 20-foot running start. Without a running start, double the DC.
High Jump: A high jump is a vertical leap made to reach a ledge high above or to grasp something overhead. The DC is equal to 4 times the distance to be cleared.
If you jumped up to grab something, a successful check indicates that you reached the desired height. If you wish to pull yourself up, you can do so with a move action and a DC 15 Climb check. If you fail the Jump check, you do not reach the height, and you land on your feet in the same spot from which you jumped. As with a long jump, the DC is doubled if you do not get a running start of at least 20 feet.
High Jump Distance 1 | Jump DC 2
1 foot | 4
2 feet | 8
3 feet | 12
4 feet | 16
5 feet | 20
6 feet | 24
7 feet | 28
8 feet | 32
1 Not including vertical reach; see below.
2 Requires a 20-foot running start. Without a running start, double the DC.
Obviously, the difficulty of reaching a given height varies according to the size of the character or creature. The maximum vertical reach (height the creature can reach without jumping) for an average creature of a given size is shown on the table below. (As a Medium creature, a typical human can reach 8 feet without jumping.)
Quadrupedal creatures don''t have the same vertical reach as a bipedal creature; treat them as being one size category smaller.
Creature Size | Vertical Reach
Colossal | 128 ft.
Gargantuan | 64 ft.
Huge | 32 ft.
Large | 16 ft.
Medium | 8 ft.
Small | 4 ft.
Tiny | 2 ft.
Diminutive | 1 ft.
Fine | 1/2 ft.
Hop Up: You can jump up onto an object as tall as your waist, such as a table or small boulder, with a DC 10 Jump check. Doing so counts as 10 feet of movement, so if your speed is 30 feet, you could move 20 feet, then hop up onto a counter. You do not need to get a running start to hop up, so the DC is not doubled if you do not get a running start.
Jumping Down: If you intentionally jump from a height, you take less damage than you would if you just fell. The DC to jump down from a height is 15. You do not have to get a running start to jump down, so the DC is not doubled if you do not get a running start.
If you succeed on the check, you take falling damage as if you had dropped 10 fewer feet than you actually did.
Action: None. A Jump check is included in your movement, so it is part of a move action. If you run out of movement mid-jump, your next action (either on this turn or, if necessary, on your next turn) must be a move action to complete the jump.
Special: Effects that increase your movement also increase your jumping distance, since your check is modified by your speed.
If you have the Run feat, you get a +4 bonus on Jump checks for any jumps made after a running start.
A halfling has a +2 racial bonus on Jump checks because halflings are agile and athletic.
If you have the Acrobatic feat, you get a +2 bonus on Jump checks.
Synergy: If you have 5 or more ranks in Tumble, you get a +2 bonus on Jump checks.
If you have 5 or more ranks in Jump, you get a +2 bonus on Tumble checks.'),
(45,'Sentir Motivação','sentir motivacao',1,NULL,'SABEDORIA',0,NULL,'A successful check lets you avoid being bluffed (see the Bluff skill). You can also use this skill to determine when ''something is up'' (that is, something odd is going on) or to assess someone''s trustworthiness.
Task | Sense Motive DC
Hunch | 20
Sense enchantment | 25 or 15
Discern secret message | Varies
Hunch: This use of the skill involves making a gut assessment of the social situation. You can get the feeling from another''s behavior that something is wrong, such as when you''re talking to an impostor. Alternatively, you can get the feeling that someone is trustworthy.
Sense Enchantment: You can tell that someone''s behavior is being influenced by an enchantment effect (by definition, a mind-affecting effect), even if that person isn''t aware of it. The usual DC is 25, but if the target is dominated (see dominate person), the DC is only 15 because of the limited range of the target''s activities.
Discern Secret Message: You may use Sense Motive to detect that a hidden message is being transmitted via the Bluff skill. In this case, your Sense Motive check is opposed by the Bluff check of the character transmitting the message. For each piece of information relating to the message that you are missing, you take a -2 penalty on your Sense Motive check. If you succeed by 4 or less, you know that something hidden is being communicated, but you can''t learn anything specific about its content. If you beat the DC by 5 or more, you intercept and understand the message. If you fail by 4 or less, you don''t detect any hidden communication. If you fail by 5 or more, you infer some false information.
Action: Trying to gain information with Sense Motive generally takes at least 1 minute, and you could spend a whole evening trying to get a sense of the people around you.
Try Again: No, though you may make a Sense Motive check for each Bluff check made against you.
Special: A ranger gains a bonus on Sense Motive checks when using this skill against a favored enemy.
If you have the Negotiator feat, you get a +2 bonus on Sense Motive checks.
Synergy: If you have 5 or more ranks in Sense Motive, you get a +2 bonus on Diplomacy checks.
Epic Use
The character can discern a target''s alignment and even detect surface thoughts.
Task | DC
Discern partial alignment | 60
Discern full alignment | 80
Detect surface thoughts | 100
Discern Partial Alignment: This use of the skill lets a character discern one component of a target''s alignment. When making the check, the character states whether he or she is trying to discern the law-chaos or good-evil component. A character can''t retry the check, and he or she can''t use this to discern more than one component of the alignment (but see below). The target must be visible and within 30 feet of the character.
Discern Full Alignment: This use of the skill lets a character determine both components of a target''s alignment. The character can''t retry the check. The target must be visible and within 30 feet of the character.
Detect Surface Thoughts: This lets a character read the surface thoughts of a single target (as the 3rd-round effect of the detect thoughts spell). There is no saving throw to resist this effect, though the target can use Bluff to disguise his or her surface thoughts (see the Bluff skill description), in which case this becomes an opposed check (any result lower than 100 automatically fails). The target must be visible and within 30 feet of the character.'),
(46,'Sobrevivência','sobrevivencia',1,NULL,'SABEDORIA',0,NULL,'You can keep yourself and others safe and fed in the wild. The table below gives the DCs for various tasks that require Survival checks.
Survival does not allow you to follow difficult tracks unless you are a ranger or have the Track feat (see the Restriction section below).
Survival DC | Task
10 | Get along in the wild. Move up to one-half your overland speed while hunting and foraging (no food or water supplies needed). You can provide food and water for one other person for every 2 points by which your check result exceeds 10.
15 | Gain a +2 bonus on all Fortitude saves against severe weather while moving up to one-half your overland speed, or gain a +4 bonus if you remain stationary. You may grant the same bonus to one other character for every 1 point by which your Survival check result exceeds 15.
15 | Keep from getting lost or avoid natural hazards, such as quicksand.
15 | Predict the weather up to 24 hours in advance. For every 5 points by which your Survival check result exceeds 15, you can predict the weather for one additional day in advance.
Varies | Follow tracks (see the Track feat).
Action: Varies. A single Survival check may represent activity over the course of hours or a full day. A Survival check made to find tracks is at least a full-round action, and it may take even longer.
Try Again: Varies. For getting along in the wild or for gaining the Fortitude save bonus noted in the table above, you make a Survival check once every 24 hours. The result of that check applies until the next check is made. To avoid getting lost or avoid natural hazards, you make a Survival check whenever the situation calls for one. Retries to avoid getting lost in a specific situation or to avoid a specific natural hazard are not allowed. For finding tracks, you can retry a failed check after 1 hour (outdoors) or 10 minutes(indoors) of searching.
Restriction: While anyone can use Survival to find tracks (regardless of the DC), or to follow tracks when the DC for the task is 10 or lower, only a ranger (or a character with the Track feat) can use Survival to follow tracks when the task has a higher DC.
Special: If you have 5 or more ranks in Survival, you can automatically determine where true north lies in relation to yourself.
A ranger gains a bonus on Survival checks when using this skill to find or follow the tracks of a favored enemy.
If you have the Self-Sufficient feat, you get a +2 bonus on Survival checks.
Synergy: If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, and plains).
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Search, you get a +2 bonus on Survival checks to find or follow tracks.
Epic Use
The character can ignore the effects of terrain on movement and withstand even the harshest weather. If the character is capable of tracking, he or she can identify the races of creatures being tracked.
DC | Task
40 | Get along in the wild while moving at full speed. The character can provide food and water for one other person for every 2 points by which the check result exceeds 40.
60 | Automatically succeed on all Fortitude saves against severe weather. The character can extend this benefit to one other character for every 2 points by which the check result exceeds 60.
60 | Ignore overland movement penalties of terrain. The character and his or her mount can move at full overland speed regardless of terrain. The character can extend this benefit to one other character for every 5 points by which the check result exceeds 60.
60 | Identify race/kind of creature(s) by tracks.*
*Requires the Track feat.
Wherever the character is, he or she can determine the direction to a location on the same plane.
DC | Familiarity with Location
40 | Very familiar
60 | Studied carefully
80 | Seen casually
100 | Viewed once
120 | Description only
With a successful check, the character knows the direction to the desired location. This merely points the character in the direction of the location; it doesn''t provide him or her with information on how to get there, nor does it take into account any obstacles in the path. ''Very familiar'' represents a place where the character has been very often and where he or she feels at home. ''Studied carefully'' represents a place the character knows well, either because he or she has been there often or has used other means to study the place. ''Seen casually'' is a place that the character has viewed more than once, but which he or she has not studied. ''Viewed once'' is a place that the character has seen once, possibly using magic. ''Description only'' is a place whose location and appearance the character knows through someone else''s description.'),
(47,'Usar Cordas','usar cordas',1,NULL,'DESTREZA',0,NULL,'Most tasks with a rope are relatively simple. The DCs for various tasks utilizing this skill are summarized on the table below.
Use Rope DC | Task
10 | Tie a firm knot
101 | Secure a grappling hook
15 | Tie a special knot, such as one that slips, slides slowly, or loosens with a tug
15 | Tie a rope around yourself one-handed
15 | Splice two ropes together
Varies | Bind a character
1 Add 2 to the DC for every 10 feet the hook is thrown; see below.
Secure a Grappling Hook: Securing a grappling hook requires a Use Rope check (DC 10, +2 for every 10 feet of distance the grappling hook is thrown, to a maximum DC of 20 at 50 feet). Failure by 4 or less indicates that the hook fails to catch and falls, allowing you to try again. Failure by 5 or more indicates that the grappling hook initially holds, but comes loose after 1d4 rounds of supporting weight. This check is made secretly, so that you don''t know whether the rope will hold your weight.
Bind a Character: When you bind another character with a rope, any Escape Artist check that the bound character makes is opposed by your Use Rope check.
You get a +10 bonus on this check because it is easier to bind someone than to escape from bonds. You don''t even make your Use Rope check until someone tries to escape.
Action: Varies. Throwing a grappling hook is a standard action that provokes an attack of opportunity. Tying a knot, tying a special knot, or tying a rope around yourself one-handed is a full-round action that provokes an attack of opportunity. Splicing two ropes together takes 5 minutes. Binding a character takes 1 minute.
Special: A silk rope gives you a +2 circumstance bonus on Use Rope checks. If you cast an animate rope spell on a rope, you get a +2 circumstance bonus on any Use Rope checks you make when using that rope.
These bonuses stack.
If you have the Deft Hands feat, you get a +2 bonus on Use Rope checks.
Synergy: If you have 5 or more ranks in Use Rope, you get a +2 bonus on Climb checks made to climb a rope, a knotted rope, or a rope-and-wall combination.
If you have 5 or more ranks in Use Rope, you get a +2 bonus on Escape Artist checks when escaping from rope bonds.
If you have 5 or more ranks in Escape Artist, you get a +2 bonus on checks made to bind someone.
Epic Use
The character can splice ropes together quickly, tie unique knots, and even animate a rope he or she holds.
Task | DC
Quick splicing | 50
Tie unique knot | 60
Animate held rope | 80
Quick Splicing: The character can splice two ropes together as a move-equivalent action.
Tie Unique Knot: The character can tie a knot that only he or she knows how to untie. This doesn''t affect any Escape Artist checks made to escape these bindings.
Animate Held Rope: The character can command any rope he or she holds as if it had the animate rope spell cast upon it (except that using the skill in this way doesn''t grant any bonus on Use Rope checks made with the animated rope). Each command requires a separate Use Rope check. Because the effect isn''t magical, it can''t be dispelled.'),
(48,'Usar Instrumento Mágico','usar instrumento magico',1,NULL,'CARISMA',1,NULL,'Use this skill to activate magic
You can use this skill to read a spell or to activate a magic item. Use Magic Device lets you use a magic item as if you had the spell ability or class features of another class, as if you were a different race, or as if you were of a different alignment.
You make a Use Magic Device check each time you activate a device such as a wand. If you are using the check to emulate an alignment or some other quality in an ongoing manner, you need to make the relevant Use Magic Device check once per hour.
You must consciously choose which requirement to emulate. That is, you must know what you are trying to emulate when you make a Use Magic Device check for that purpose. The DCs for various tasks involving Use Magic Device checks are summarized on the table below.
Task | Use Magic Device DC
Activate blindly | 25
Decipher a written spell | 25 + spell level
Use a scroll | 20 + caster level
Use a wand | 20
Emulate a class feature | 20
Emulate an ability score | See text
Emulate a race | 25
Emulate an alignment | 30
Activate Blindly: Some magic items are activated by special words, thoughts, or actions. You can activate such an item as if you were using the activation word, thought, or action, even when you''re not and even if you don''t know it. You do have to perform some equivalent activity in order to make the check. That is, you must speak, wave the item around, or otherwise attempt to get it to activate. You get a special +2 bonus on your Use Magic Device check if you''ve activated the item in question at least once before. If you fail by 9 or less, you can''t activate the device. If you fail by 10 or more, you suffer a mishap. A mishap means that magical energy gets released but it doesn''t do what you wanted it to do. The default mishaps are that the item affects the wrong target or that uncontrolled magical energy is released, dealing 2d6 points of damage to you. This mishap is in addition to the chance for a mishap that you normally run when you cast a spell from a scroll that you could not otherwise cast yourself.
Decipher a Written Spell: This usage works just like deciphering a written spell with the Spellcraft skill, except that the DC is 5 points higher. Deciphering a written spell requires 1 minute of concentration.
Emulate an Ability Score: To cast a spell from a scroll, you need a high score in the appropriate ability (Intelligence for wizard spells, Wisdom for divine spells, or Charisma for sorcerer or bard spells). Your effective ability score (appropriate to the class you''re emulating when you try to cast the spell from the scroll) is your Use Magic Device check result minus 15. If you already have a high enough score in the appropriate ability, you don''t need to make this check.
Emulate an Alignment: Some magic items have positive or negative effects based on the user''s alignment. Use Magic Device lets you use these items as if you were of an alignment of your choice. You can emulate only one alignment at a time.
Emulate a Class Feature: Sometimes you need to use a class feature to activate a magic item. In this case, your effective level in the emulated class equals your Use Magic Device check result minus 20. This skill does not let you actually use the class feature of another class. It just lets you activate items as if you had that class feature. If the class whose feature you are emulating has an alignment requirement, you must meet it, either honestly or by emulating an appropriate alignment with a separate Use Magic Device check (see above).
Emulate a Race: Some magic items work only for members of certain races, or work better for members of those races. You can use such an item as if you were a race of your choice. You can emulate only one race at a time.
Use a Scroll: If you are casting a spell from a scroll, you have to decipher it first. Normally, to cast a spell from a scroll, you must have the scroll''s spell on your class spell list. Use Magic Device allows you to use a scroll as if you had a particular spell on your class spell list. The DC is equal to 20 + the caster level of the spell you are trying to cast from the scroll. In addition, casting a spell from a scroll requires a minimum score (10 + spell level) in the appropriate ability. If you don''t have a sufficient score in that ability, you must emulate the ability score with a separate Use Magic Device check (see above).
This use of the skill also applies to other spell completion magic items.
Use a Wand: Normally, to use a wand, you must have the wand''s spell on your class spell list. This use of the skill allows you to use a wand as if you had a particular spell on your class spell list. This use of the skill also applies to other spell trigger magic items, such as staffs.
Action: None. The Use Magic Device check is made as part of the action (if any) required to activate the magic item.
Try Again: Yes, but if you ever roll a natural 1 while attempting to activate an item and you fail, then you can''t try to activate that item again for 24 hours.
Special: You cannot take 10 with this skill.
You can''t aid another on Use Magic Device checks. Only the user of the item may attempt such a check.
If you have the Magical Aptitude feat, you get a +2 bonus on Use Magic Device checks.
Synergy: If you have 5 or more ranks in Spellcraft, you get a +2 bonus on Use Magic Device checks related to scrolls.
If you have 5 or more ranks in Decipher Script, you get a +2 bonus on Use Magic Device checks related to scrolls.
If you have 5 or more ranks in Use Magic Device, you get a +2 bonus to Spellcraft checks made to decipher spells on scrolls.'),
(50,'Conhecimento (Psiônica)','conhecimento (psionica)',1,NULL,'INTELIGENCIA',1,NULL,'Like the Craft and Profession skills, Knowledge actually encompasses a number of unrelated skills. Knowledge represents a study of some body of lore, possibly an academic or even scientific discipline.
Below are listed typical fields of study.
Arcana (ancient mysteries, magic traditions, arcane symbols, cryptic phrases, constructs, dragons, magical beasts)
Architecture and engineering (buildings, aqueducts, bridges, fortifications)
Dungeoneering (aberrations, caverns, oozes, spelunking)
Geography (lands, terrain, climate, people)
History (royalty, wars, colonies, migrations, founding of cities)
Local (legends, personalities, inhabitants, laws, customs, traditions, humanoids)
Nature (animals, fey, giants, monstrous humanoids, plants, seasons and cycles, weather, vermin)
Nobility and royalty (lineages, heraldry, family trees, mottoes, personalities)
Psionics (covers ancient mysteries, psionic traditions, psychic symbols, cryptic phrases, astral constructs, and psionic races. You can use this skill to identify psionic monsters and their special powers or vulnerabilities)
Religion (gods and goddesses, mythic history, ecclesiastic tradition, holy symbols, undead)
The planes (the Inner Planes, the Outer Planes, the Astral Plane, the Ethereal Plane, outsiders, elementals, magic related to the planes)
Answering a question within your field of study has a DC of 10 (for really easy questions), 15 (for basic questions), or 20 to 30 (for really tough questions).
In many cases, you can use this skill to identify monsters and their special powers or vulnerabilities. In general, the DC of such a check equals 10 + the monster''s HD. A successful check allows you to remember a bit of useful information about that monster.
For every 5 points by which your check result exceeds the DC, you recall another piece of useful information.
Action: Usually none. In most cases, making a Knowledge check doesn''t take an action-you simply know the answer or you don''t.
Try Again: No. The check represents what you know, and thinking about a topic a second time doesn''t let you know something that you never learned in the first place.
Synergy: If you have 5 or more ranks in Knowledge (arcana), you get a +2 bonus on Spellcraft checks.
If you have 5 or more ranks in Knowledge (architecture and engineering), you get a +2 bonus on Search checks made to find secret doors or hidden compartments.
If you have 5 or more ranks in Knowledge (geography), you get a +2 bonus on Survival checks made to keep from getting lost or to avoid natural hazards.
If you have 5 or more ranks in Knowledge (history), you get a +2 bonus on bardic knowledge checks.
If you have 5 or more ranks in Knowledge (local), you get a +2 bonus on Gather Information checks.
If you have 5 or more ranks in Knowledge (nature), you get a +2 bonus on Survival checks made in aboveground natural environments (aquatic, desert, forest, hill, marsh, mountains, or plains).
If you have 5 or more ranks in Knowledge (nobility and royalty), you get a +2 bonus on Diplomacy checks.
If you have 5 or more ranks in Knowledge (religion), you get a +2 bonus on turning checks against undead.
If you have 5 or more ranks in Knowledge (the planes), you get a +2 bonus on Survival checks made while on other planes.
If you have 5 or more ranks in Knowledge (dungeoneering), you get a +2 bonus on Survival checks made while underground.
If you have 5 or more ranks in Survival, you get a +2 bonus on Knowledge (nature) checks.
If you have 5 or more ranks in Knowledge (psionics), you get a +2 bonus on Psicraft checks.
If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
Untrained: An untrained Knowledge check is simply an Intelligence check. Without actual training, you know only common knowledge (DC 10 or lower).'),
(53,'Auto-hipnose','auto-hipnose',1,NULL,'SABEDORIA',1,NULL,'You have trained your mind to gain mastery over your body and the mind''s own deepest capabilities.
The DC and the effect of a successful check depend on the task you attempt.
Task | DC
Ignore caltrop wound | 18
Memorize | 15
Resist dying | 20
Resist fear | Fear effect DC
Tolerate poison | Poison''s DC
Willpower | 20
Ignore Caltrop Wound: If you are wounded by stepping on a caltrop, your speed is reduced to one-half normal. A successful Autohypnosis check removes this movement penalty. The wound doesn''t go away-it is just ignored through self-persuasion.
Memorize: You can attempt to memorize a long string of numbers, a long passage of verse, or some other particularly difficult piece of information (but you can''t memorize magical writing or similarly exotic scripts). Each successful check allows you to memorize a single page of text (up to 800 words), numbers, diagrams, or sigils (even if you don''t recognize their meaning). If a document is longer than one page, you can make additional checks for each additional page. You always retain this information; however, you can recall it only with another successful Autohypnosis check.
Resist Dying: You can attempt to subconsciously prevent yourself from dying. If you have negative hit points and are losing hit points (at 1 per round, 1 per hour), you can substitute a DC 20 Autohypnosis check for your d% roll to see if you become stable. If the check is successful, you stop losing hit points (you do not gain any hit points, however, as a result of the check). You can substitute this check for the d% roll in later rounds if you are initially unsuccessful.
Resist Fear: In response to any fear effect, you make a saving throw normally. If you fail the saving throw, you can make an Autohypnosis check on your next round even while overcome by fear. If your autohypnosis check meets or beats the DC for the fear effect, you shrug off the fear. On a failed check, the fear affects you normally, and you gain no further attempts to shrug off that particular fear effect.
Tolerate Poison: You can choose to substitute an Autohypnosis check for a saving throw against any standard poison''s secondary damage or effect. This skill has no effect on the initial saving throw against poison.
Willpower: If reduced to 0 hit points (disabled), you can make an Autohypnosis check. If successful, you can take a normal action while at 0 hit points without taking 1 point of damage. You must make a check for each strenuous action you want to take. A failed Autohypnosis check in this circumstance carries no direct penalty-you can choose not to take the strenuous action and thus avoid the hit point loss. If you do so anyway, you drop to -1 hit points, as normal when disabled.
Action: None. Making an Autohypnosis check doesn''t require an action; it is either a free action (when attempted reactively) or part of another action (when attempted actively).
Try Again: Yes, for memorize and willpower uses, though a success doesn''t cancel the effects of a previous failure. No for the other uses.
Synergy: If you have 5 or more ranks in Autohypnosis, you get a +2 bonus on Knowledge (psionics) checks.
If you have 5 or more ranks in Concentration, you get a +2 bonus on Autohypnosis checks.
Epic Use
The character has trained his or her mind to ignore poison, resist mental influence, and convince his or her body that he or she is tougher than normal.
DC | Task
Poison''s DC + 5 | When poisoned, the character can make an Autohypnosis check on his or her next action. A successful check indicates the character does not have to make a saving throw against the poison''s secondary damage, which he or she instead automatically ignores.
50 | If a failed saving throw indicates the character is affected by any mind-affecting powers, spells, or spell-like effects, a successful Autohypnosis check allows an immediate second saving throw to resist the effect. If the mind-affecting effect normally does not allow a saving throw, a successful Autohypnosis check allows a saving throw.
60 | With a successful Autohypnosis check, the character gains temporary hit points equal to 10 + his or her Wisdom modifier. The temporary hit points persist until lost. A character cannot check for temporary hit points more than once per day. Temporary hit points gained through Autohypnosis do not stack with temporary hit points gained through any other source
Mortal wounds are less lethal for the character.
DC | Task
30 | If reduced to negative hit points but not dead, make an Autohypnosis check. If successful, the character does not go unconscious and can continue taking actions until he or she bleeds to death or stabilizes (the character can also continue making stabilization checks). If healed or stabilized, the character continues to take actions normally.
60 | On a successful Autohypnosis check, the character gains damage reduction 2/-. The damage reduction lasts for 12 hours. The character cannot check for damage reduction more than once per day. Damage reduction gained through Autohypnosis does not stack with damage reduction gained through any other source.'),
(54,'Psicoarte','psicoarte',1,NULL,'INTELIGENCIA',1,NULL,'Use this skill to identify powers as they are manifest or powers already in place.
You can identify powers and psionic effects. The DCs for Psicraft checks relating to various tasks are summarized on the table below.
Psicraft DC | Task
15 + power level | Identify a power being manifested. (You must sense the power''s display, or see some visible effect, to identify a power.) No action required. No retry.
15 + power level | When manifesting detect psionics, determine the discipline involved in the aura of a single item or creature you can see. (If the aura is not a power effect, the DC is 15 + 1/2 manifester level.) No action required.
15 + power level | Address a power stone to figure out what power or powers it contains.
20 + power level | Identify a power that''s already in place and in effect. You must be able to see or detect the effects of the power. No action required. No retry.
20 + power level | Identify materials created or shaped by psionics, such as noting that a particular object was created using a metacreativity power. No action required. No retry.
25 + power level | After rolling a saving throw against a power targeted on you, determine what that power was. No action required. No retry.
25 | Identify a psionic tattoo. Requires 1 minute. No retry.
20 | Draw a diagram to enhance manifestation of psionic dimensional anchor on a summoned creature. Requires 10 minutes. No retry. The player does not see the result of this check.
30 or higher | Understand a strange or unique psionic effect, such as the effects of an outcrop of psionically resonant crystal. Time required varies. No retry.
Additionally, certain powers allow you to gain information about psionic effects, provided that you make a successful Psicraft check as detailed in the power description.
Action: Varies, as noted above.
Try Again: See above.
Special: A psion gains a +2 bonus on Psicraft checks when dealing with a power or effect from his discipline.
If you have the Psionic Affinity feat, you get a +2 bonus on Psicraft checks.
Synergy: If you have 5 or more ranks in Psicraft, you get a +2 bonus on Use Psionic Device checks related to power stones.
If you have 5 or more ranks in Use Psionic Device, you get a +2 bonus on Psicraft checks to address power stones.'),
(55,'Usar Instrumento Psiônico','usar instrumento psionico',1,NULL,'CARISMA',1,NULL,'Use this skill to activate psionic devices, including power stones (chunks of crystal that store specific powers) and dorjes (slender crystal wands charged with several uses of the same power), that otherwise you could not activate.
You can use this skill to address a power stone (to learn what powers are encoded on it) or to activate a psionic item. This skill lets you use a psionic item as if you had the manifesting ability or class features of another class, as if you were a different race, or as if you were a different alignment.
You make Use Psionic Device checks each time you activate a device such as a dorje. If you are using the check to emulate an alignment or some other quality in an ongoing manner, you need to make the relevant emulation checks once per hour.
You must consciously choose what to emulate. That is, you must know what you are trying to emulate when you make an emulation check. The DCs for various tasks involving Use Psionic Device are summarized on the table below.
Use Psionic Device DC | Task
25 | Activate blindly
25 + power level | Address a power stone
See text | Emulate an ability score
30 | Emulate an alignment
20 | Emulate a class feature
25 | Emulate a race
20 | Use a dorje
20 + manifester level | Use a power stone
Activate Blindly: Some psionic items are activated by special specific thoughts or conceptions. You can activate such items as if you were using the activation method, even if you''re not and even if you don''t know it. You do have to use something equivalent. You have to wave the item around or otherwise attempt to get it to activate. You get a special +2 bonus if you''ve activated the item at least once before.
If you fail the check by 10 or more, you suffer brainburn. This brainburn affects you in the same way as brainburn that can occur when you attempt to manifest a power from a power stone, except that the damage is 1d4 points per power level instead of 1d6. Brainburn damage from activating blindly is in addition to brainburn damage from manifesting a power from a power stone.
Address a Power Stone: Successfully addressing a power stone allows you to find out what power or powers it contains. Doing this requires 1 minute of concentration.
Emulate an Ability Score: To manifest a power from a power stone, you need a high ability score in the appropriate ability. Your effective ability score (appropriate to the class you''re emulating when you try to manifest the power from the power stone) is your check result minus 15. If you already have a high enough score in the appropriate ability, you don''t need to make this check.
Emulate an Alignment: Some psionic items have positive or negative effects based on your alignment. Use Psionic Device lets you use these items as if you were of an alignment of your choice. You can emulate only one alignment at a time.
Emulate a Class Feature: Sometimes you need to use a class feature to activate a psionic item. Your effective level in the emulated class equals your check result minus 20. This skill does not let you use the class feature of another class. It just lets you activate items as if you had the class feature.
If the class whose feature you are emulating has an alignment requirement, you must meet it, either honestly or by emulating an appropriate alignment as a separate check (see above).
Emulate a Race: Some psionic items work only for certain races, or work better for those of certain races. You can use such an item as if you were a race of your choice. You can emulate only one race at a time.
Use a Dorje: Normally, to use a dorje, you must have the dorje''s power on your class power list. This use of the skill allows you to use a dorje as if you had a particular power on your class power list. This use of the skill applies to other power trigger psionic items, if applicable.
Use a Power Stone: Normally, to manifest a power from a power stone, you must have the power stone''s power on your class power list. This use of the skill allows you to use a power stone as if you had a particular power on your class power list. The DC is equal to 20 + the manifester level of the power you are trying to manifest from the power stone. Note: Before you use a power stone, you must first have addressed it to determine what powers it contains. In addition, manifesting a power from a power stone requires a minimum score (10 + power level) in the appropriate ability. If you don''t have a high enough score, you must emulate the ability score with a separate check (see above). This use of the skill applies to other power completion psionic items.
Action: None. The Use Psionic Device check is made as part of the action (if any) required to activate the psionic item.
Try Again: Yes, but if you ever roll a natural 1 while attempting to activate an item and you fail, you can''t try to activate it again for a day.
Special: You cannot take 10 with this skill.
You can''t aid another on Use Psionic Device checks. Only the user of the item can attempt such a check.
A character with the Psionic Affinity feat gets a +2 bonus on Use Psionic Device checks.
Synergy: If you have 5 or more ranks in Psicraft, you get a +2 bonus on Use Magic Device checks related to power stones.
If you have 5 or more ranks in Use Psionic Device, you get a +2 bonus on Psicraft checks to address power stones.');
INSERT INTO sinergias (ID,ID_PRC_GRAD,ID_PRC_SIN,CONDICAO) VALUES
(1,7,25,NULL),
(2,7,34,NULL),
(3,7,41,NULL),
(4,7,26,'ao atuar em um personagem'),
(5,38,6,'itens relacionados ao ofício'),
(6,24,48,'pergaminhos'),
(7,4,47,'amarrar alguém'),
(8,3,8,NULL),
(9,3,18,NULL),
(10,44,2,NULL),
(11,2,27,NULL),
(12,2,44,NULL),
(13,10,33,NULL),
(14,11,42,'portas secretas e compartimentos'),
(15,16,46,'no subterrâneo'),
(16,12,46,'para não se perder e evitar perigos naturais'),
(17,15,37,NULL),
(18,18,46,'em ambientes naturais'),
(19,19,25,NULL),
(20,20,46,'em outros planos'),
(21,42,46,'seguir rastros'),
(22,45,25,NULL),
(23,33,48,'pergaminhos'),
(24,46,18,NULL),
(25,48,33,'decifrar magias em pergaminhos'),
(26,47,28,'usando cordas'),
(27,47,4,'escapar de cordas'),
(28,53,50,NULL),
(29,50,54,NULL),
(30,54,55,'relativos a poderes'),
(31,55,54,'decifrar poderes em tatuagens e cristais');
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,PRE_REQUISITOS,BENEFICIOS,DESCRICAO,RESUMO,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE) VALUES
(1,'Forma Selvagem','forma selvagem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(2,'Percepção às Cegas, Raio de 1,5 m','percepcao as cegas, raio de 1,5 m','Geral','GER','<TAL>224|<BBA>4|',NULL,'Prerequisites: Base attack bonus +4, Blind-Fight, Wisdom 19.
Benefit: Using senses such as acute hearing and sensitivity to vibrations, you detect the location of opponents who are no more than 5 feet away from you. Invisibility and darkness are irrelevant, though it you discern incorporeal beings.','Detecta oponentes a até 1,5 m sem precisar ver.',1,0,0,0),
(3,'Disfarçar Magia','disfarcar magia','Metamágico','MET','<PRC>5[12]|',NULL,'Prerequisites: Bardic music, Perform 12 ranks.
Benefit: You have mastered the art of casting spells unobtrusively, mingling verbal and somatic components into its music and performances so that others rarely catch you in the act of casting a spell. Like a silent, stilled spell, a disguised spell can''t be identified through Spellcraft. Your performance is obvious to everyone in the vicinity, but the fact that you are casting a spell isn''t. Unless the spell visibly emanates from you or observers have some other means of determining its source, they don''t know where the effect came from. A disguised spell uses up a spell slot one level higher than the spell''s actual level.','Conjura magias disfarçadas na música e na atuação, sem ser notado.',1,0,1,0),
(4,'Poder Divino','poder divino','Divino','DIV','<TAL>78|<FOR>13|',NULL,'Prerequisites: Str 13, turn or rebuke undead ability, Power Attack.
Benefit: As a free action, spend one of your turn or rebuke undead attempts to add your Charisma bonus to your weapon damage for 1 full round.','Gasta uma expulsão para somar o Carisma ao dano por 1 rodada.',1,0,0,0),
(5,'Vingança Divina','vinganca divina','Divino','DIV','<TAL>246|',NULL,'Prerequisites: Ability to turn undead, Extra Turning.
Benefit: You can spend one of your turn undead attempts to add 2d6 points of sacred energy damage to all your successful melee attacks against undead until the end of your next action. This is a supernatural ability.','Gasta uma expulsão para causar +2d6 de dano sagrado contra mortos-vivos.',1,0,0,0),
(7,'Substituição de Energia','substituicao de energia','Metamágico','MET','<PRC>10[5]|',NULL,'Prerequisites: Any other metamagic feat, Knowledge (arcana) 5 ranks.
Benefit: You choose one type of energy: acid, cold, electricity, fire, or sonic. When employing a spell with the acid, cold, electricity, fire, or sonic designator, you can modify the spell to use your chosen type of energy instead. The altered spell uses a spell slot of the spell''s normal level.
The altered spell works normally in all respects except the type of damage dealt.
Special: You can gain this feat multiple times. Each time the feat applies to a different type of energy.','Troca o tipo de energia de uma magia pelo tipo escolhido.',1,0,1,0),
(9,'Música Adicional','musica adicional','Geral','GER',NULL,NULL,'Prerequisite: Bardic music.
Benefit: You can use your bardic music four extra times per day.
Normal: Bards without the Extra Music feat can use bardic music once per day per level.
Special: You can gain this feat multiple times, adding another four uses of bardic music each time.','Usa a música de bardo quatro vezes a mais por dia.',1,0,0,0),
(10,'Olhos na Nuca','olhos na nuca','Geral','GER','<BBA>3|<SAB>19|',NULL,'Prerequisites: Base attack bonus +3, Wis 19.
Benefit: Attackers do not gain the usual +2 attack bonus when flanking you. This feat grants no effect whenever you are attacked without benefit of your Dexterity modifier to AC, such as when you are flat-footed or when you are the target of a rogue''s sneak attack.','Atacantes não recebem o bônus de flanquear contra você.',1,0,0,0),
(12,'Pés Ligeiros','pes ligeiros','Geral','GER','<TAL>296|<DES>15|',NULL,'Prerequisites: Dex 15, Run.
Benefit: When running or charging, you can make a single direction change of 90 degrees or less. You can''t use this feat while wearing medium or heavy armor, or when carrying a medium or heavy load. If you are charging, you must move in a straight line for 10 feet after the turn to maintain the charge.
Normal: Without this feat, you can run or charge only in a straight line.','Muda de direção uma vez ao correr ou fazer investida.',1,0,0,0),
(13,'Manter a Linha','manter a linha','Geral','GER','<TAL>229|<BBA>2|',NULL,'Prerequisites: Combat Reflexes, base attack bonus +2.
Benefit: You may make an attack of opportunity against a chagin opponent who enters an atea you threaten. Your attack of opportunity happens immediately before the charge attack is resolved.
Normal: You only get an attack of opportunity against a character that exits a square you threaten.','Ataque de oportunidade contra quem faz investida na sua área ameaçada.',1,0,0,0),
(14,'Derrubar com Golpe','derrubar com golpe','Geral','GER','<TAL>574|<BBA>2|<FOR>15|',NULL,'Prerequisites: Base attack bonus +2, Improved Trip, Str 15.
Benefit: Whenever you deal 10 or more points of damage to your opponent in melee, you make a trip attack as a free action against the same target.','Ao causar 10 ou mais de dano corpo a corpo, tenta derrubar como ação livre.',1,0,0,0),
(15,'Magia Persistente','magia persistente','Metamágico','MET','<TAL>245|',NULL,'Prerequisite: Extend Spell.
Benefit: A persistent spell has a duration of 24 hours. The persistent spell must have a personal range or a fixed range. Spells of instantaneous duration cannot be affected by this feat, nor can spells whose effects are discharged. You need not concentrate on spells such as detect magic or detect thoughts to be aware of the mere presence of absence of the things detected, but you must still concentrate to gain additional information as normal. Concentration on such a spell is a standard action that does not provoke an attack of opportunity. A persistent spell uses up a spell slot six levels higher than the spell''s actual level.','A magia dura 24 horas; +6 níveis.',1,0,1,0),
(16,'Controlar Plantas','controlar plantas','Geral','GER','<TAL>21|',NULL,'Prerequisites: Plant Defiance, ability to cast speak with plants.
Benefit: You can rebuke or command plant creatures as an evil cleric rebukes undead. To command a plant, you must be able to speak with it via a speak with plants effect, though it may do so mentally if desired. This ability is usable a total number of times per day equal to 3 + your Charisma modifier. You use your highest caster level to determine the level at which you rebuke plants.','Fascina ou comanda criaturas planta.',1,0,0,0),
(19,'Expulsar ou Fascinar Mortos-Vivos','expulsar ou fascinar mortos-vivos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(20,'Empatia Selvagem','empatia selvagem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(21,'Repelir Plantas','repelir plantas','Geral','GER',NULL,NULL,'Prerequisite: Ability to cast detect animals or plants.
Benefit: You can turn (but not destroy) plant creatures as a good cleric turns undead. When determining the result of a turning attempt, treat all destruction results as normal turning. Treat immobile plant creatures as creatures unable to flee. This ability is usable a total number of times per day equal to 3 + your Charisma modifier. You use your highest caster level to determine the level at which you turns plants.','Expulsa criaturas planta.',1,0,0,0),
(22,'Decisivo Poderoso','decisivo poderoso','Geral','GER','<BBA>4|',NULL,'Prerequisites: Weapon focus (chosen weapon), base attack bonus +4
Benefit: When using the weapon you selected, you gain a +4 bonus on the roll to confirm a threat.
Special: A fighter may select Power Critical as one of his fighter bonus feats.
You can gain Power Critical multiple times. Each time you take the feat, it may be with a different weapon or the same weapon. If you take it with the same weapon, the effects of the feats stack.','+4 para confirmar sucessos decisivos com a arma escolhida.',1,0,0,0),
(23,'Magia Sagrada','magia sagrada','Metamágico','MET',NULL,NULL,'Benefit: Half of the damage dealt by a sacred spell results directly from divine power and is therefore not subject to being reduced by protection from energy or similar magic. The other half of the damage dealt by the spell is as normal. A sacred spell uses up a spell slot two levels higher than the spell''s actual level. Only divine spells can be cast as sacred spells.','Metade do dano da magia é poder divino; +2 níveis.',1,0,1,0),
(24,'Tiro Aguçado','tiro agucado','Geral','GER','<TAL>290,393|<BBA>3|',NULL,'Prerequisites: Point Blank Shot, Precise Shot, base attack bonus +3.
Benefit: Your targets only receive a +2 bonus to Armor class due to cover. This feat has no effect against foes with no cover or total cover.
Normal: Cover normally gives a +4 bonus to AC.
Special: A fighter may select Sharp-Shooting as one of his bonus feats.','Os alvos recebem só +2 na CA por cobertura.',1,0,0,0),
(25,'Substituição por Dano Não Letal','substituicao por dano nao letal','Metamágico','MET','<PRC>10[5]|',NULL,'Prerequisites: Any other metamagic feat, Knowledge (arcana) 5 ranks.
Benefit: When employing a spell with the acid, cold, electricity, fire, or sonic designator, you can modify the spell to deal subdual damage instead of the indicated type of energy damage. The altered spell uses a spell slot of the spell''s normal level.
The altered spell works normally in all respects except the type of damage dealt.','A magia de energia causa dano não letal.',1,0,1,0),
(26,'Especialização em Combate Superior','especializacao em combate superior','Geral','GER','<TAL>228|<INT>13|<BBA>6|',NULL,'Prerequisites: Int 13, Combat Expertise, base attack bonus +6.
Benefit: When you use the Combat Expertise feat to improve your Armor Class, the number you subtract from your attack and add to your AC can be any number that does not exceed your base attack bonus.
This feat eliminates the +5 maximum for the Combat Expertise feat.','Especialização em Combate sem o limite de +5.',1,0,0,0),
(27,'Espaço Adicional para Item Mágico','espaco adicional para item magico','Épico','ÉPI',NULL,NULL,'Benefit: Choose one type of magic item that has a limit on the number a character can simultaneously wear and gain its benefit. The character can now wear one more magic item of this type and also gain its benefit.
Normal: Without this feat, a character is limited to one headband, hat, or helmet; one pair of eye lenses or goggles; one cloak, cape, or mantle; one amulet, brooch, medallion, necklace, periapt, or scarab; one suit of armor; one robe; one vest, vestment, or shirt; one pair of bracers or bracelets; one pair of gloves or gauntlets; two rings; one belt; and one pair of boots.
Special: A character can gain this feat multiple times. Each time the character takes the feat, it applies to a new type of wearable magic item.','Usa um item mágico a mais de um tipo limitado.',1,0,0,0),
(28,'Pele Blindada','pele blindada','Épico','ÉPI',NULL,NULL,'Benefit: The character gains a +1 natural armor bonus to Armor Class, or his or her existing natural armor bonus increases by 1.
Special: A character can gain this feat multiple times. Its effects stack.','+1 de armadura natural.',1,0,0,0),
(29,'Alquimia Aprimorada','alquimia aprimorada','Épico','ÉPI','<INT>21|',NULL,'Prerequisites: Int 21, Craft(alchemy) 24 ranks.
Benefit: Whenever creating an alchemical item or substance, the character can choose to make it more powerful than normal by adding +20 to the DC required to create it and multiplying its price by 5. If the item or substance deals damage, double the damage dealt. If the item or substance doesn''t deal damage, double the duration of its effect. If the item or substance doesn''t deal damage and doesn''t have a specific listed duration (or has an instantaneous duration), double all dimensions of its area. If the item or substance doesn''t fit any of these categories, then it cannot be affected by this feat. See the Craft (alchemy) skill description.','Cria itens alquímicos mais poderosos.',1,0,0,0),
(30,'Acelerar Magia Automático','acelerar magia automatico','Épico','ÉPI','<TAL>292|<PRC>33[30]|',NULL,'Prerequisites: Quicken Spell, Spellcraft 30 ranks, ability to cast 9th-level arcane or divine spells.
Benefit: The character may cast all 0-, 1st-, 2nd-, and 3rd-level spells as quickened spells without using higher-level spell slots. The normal limit to the number of quickened spells a character may cast per round applies. Spells with a casting time of more than 1 full round can''t be quickened.
Special: A character can gain this feat multiple times. Each time a character takes the feat, the spells of his or her next three lowest spell levels can now be quickened with no adjustment to their spell slots. This feat doesn''t increase the casting time for those spells that normally become full-round actions when cast in metamagic form.','Acelera magias de até 3º nível sem custo de nível.',1,0,0,0),
(31,'Magia Silenciosa Automática','magia silenciosa automatica','Épico','ÉPI','<TAL>304|<PRC>33[24]|',NULL,'Prerequisites: Silent Spell, Spellcraft 24 ranks, ability to cast 9th-level arcane or divine spells.
Benefit: The character may cast all 0-, 1st-, 2nd-, and 3rd-level spells as silent spells without using higher-level spell slots.
Special: A character can gain this feat multiple times. Each time a character takes the feat, the spells of his or her next three lowest spell levels can now be silenced with no adjustment to their spell slots. This feat doesn''t increase the casting time for those spells that normally become full-round actions when cast in metamagic form. However, since bard spells can''t be enhanced with the Silent Spell feat, they can''t be affected by this feat either.','Silencia magias de até 3º nível sem custo de nível.',1,0,0,0),
(32,'Magia sem Gestos Automática','magia sem gestos automatica','Épico','ÉPI','<TAL>313|<PRC>33[27]|',NULL,'Prerequisites: Still Spell, Spellcraft 27 ranks, ability to cast 9th-level arcane or divine spells.
Benefit: The character may cast all 0-, 1st-, 2nd-, and 3rd-level spells as stilled spells without using higher-level spell slots.
Special: A character can gain this feat multiple times. Each time a character takes the feat, the spells of his or her next three lowest spell levels can now be stilled with no adjustment to their spell slots. This feat doesn''t increase the casting time for those spells that normally become full-round actions when cast in metamagic form.','Imobiliza magias de até 3º nível sem custo de nível.',1,0,0,0),
(33,'Flagelo dos Inimigos','flagelo dos inimigos','Épico','ÉPI','<PRC>46[24]|',NULL,'Prerequisites: Survival 24 ranks, five or more favored enemies.
Benefit: Any weapon the character wields against one of his or her favored enemies is treated as a bane weapon for that creature type (thus, its enhancement bonus is increased by +2 and it deals +2d6 points of damage). This ability doesn''t stack with similar abilities.','As armas agem como de perdição contra inimigos prediletos.',1,0,0,0),
(34,'Velocidade Ofuscante','velocidade ofuscante','Épico','ÉPI','<DES>25|',NULL,'Prerequisite: Dex 25.
Benefit: The character can act as if hasted for 5 rounds each day. The duration of the effect need not be consecutive rounds. Activating this power is a free action.
Special: A character can gain this feat multiple times. Each time he or she takes the feat, it grants an additional 5 rounds of haste per day.','Age como se estivesse sob Velocidade por 5 rodadas por dia.',1,0,0,0),
(35,'Domínio Adicional','dominio adicional','Épico','ÉPI','<SAB>21|',NULL,'Prerequisites: Wis 21, ability to cast 9th-level divine spells.
Benefit: Choose an additional domain from the character''s deity''s domain list. The character now has access to that domain''s spells as normal for his or her domain spells and the domain''s granted powers.
Special: A character can gain this feat multiple times. Each time he or she takes the feat, it applies to a different domain.','Recebe acesso a mais um domínio.',1,0,0,0),
(36,'Baluarte de Defesa','baluarte de defesa','Épico','ÉPI','<CON>25|',NULL,'Prerequisites: Con 25, defensive stance 3/day.
Benefit: The character''s defensive stance bonuses increase to +4 Strength, +6 Constitution, +4 resistance bonus on all saves, and +6 dodge bonus to AC.','Bônus maiores na postura defensiva.',1,0,0,0),
(37,'Fúria Caótica','furia caotica','Épico','ÉPI',NULL,NULL,'Prerequisites: Rage 5/day, chaotic alignment.
Benefit: Any weapon the character wields while in a rage is treated as an anarchic weapon (it is chaos-aligned and deals an extra 2d6 points of damage against creatures of lawful alignment). This ability does not stack with similar abilities.','Em fúria, as armas são anárquicas.',1,0,0,0),
(38,'Arquearia de Combate','arquearia de combate','Épico','ÉPI','<TAL>184,283,290|',NULL,'Prerequisites: Dodge, Mobility, Point Blank Shot.
Benefit: The character does not incur any attacks of opportunity for firing a bow when threatened.
Normal: Without this feat, a character incurs an attack of opportunity from all opponents who threaten him or her whenever he or she uses a bow.','Não provoca ataques de oportunidade ao disparar um arco quando ameaçado.',1,0,0,0),
(39,'Criar Armas e Armaduras Mágicas Épicas','criar armas e armaduras magicas epicas','Criação de Item Épico','CRI','<TAL>230|<PRC>10[28],33[28]|',NULL,'Prerequisites: Craft Magic Arms and Armor, Knowledge (arcana) 28 ranks, Spellcraft 28 ranks.
Benefit: The character can craft magic arms and armor which exceed the normal limits for such items','Cria armas e armaduras mágicas épicas.',1,0,0,0),
(40,'Criar Bastão Épico','criar bastao epico','Criação de Item Épico','CRI','<TAL>231|<PRC>10[32],33[32]|',NULL,'Prerequisites: Craft Rod, Knowledge (arcana) 32 ranks, Spellcraft 32 ranks.
Benefit: The character can craft rods that exceed the normal limits for such items.','Cria bastões épicos.',1,0,0,0),
(41,'Criar Cajado Épico','criar cajado epico','Criação de Item Épico','CRI','<TAL>232|<PRC>10[35],33[35]|',NULL,'Prerequisites: Craft Staff, Knowledge (arcana) 35 ranks, Spellcraft 35 ranks.
Benefit: The character can craft staffs that exceed the normal limits for such items.','Cria cajados épicos.',1,0,0,0),
(42,'Criar Item Maravilhoso Épico','criar item maravilhoso epico','Criação de Item Épico','CRI','<TAL>234|<PRC>10[26],33[26]|',NULL,'Prerequisites: Craft Wondrous Item, Knowledge (arcana) 26 ranks, Spellcraft 26 ranks.
Benefit: The character can craft wondrous items that exceed the normal limits for such items.','Cria itens maravilhosos épicos.',1,0,0,0),
(43,'Redução de Dano Épica','reducao de dano epica','Épico','ÉPI','<CON>21|',NULL,'Prerequisite: Con 21.
Benefit: The character gains damage reduction 3/-. This does not stack with damage reduction granted by magic items or nonpermanent magical effects, but it does stack with any damage reduction granted by permanent magical effects, class features, or this feat itself.
Special: A character can gain this feat multiple times. Each time he or she gains the feat, his or her damage reduction increases by 3.','Recebe redução de dano 3/-.',1,0,0,0),
(44,'Canção Ensurdecedora','cancao ensurdecedora','Épico','ÉPI','<PRC>5[24]|',NULL,'Prerequisites: Perform 24 ranks, bardic music class feature.
Benefit: The character can use song or poetics to temporarily deafen all enemies within a 30-foot spread from him or her. A successful Fortitude save (DC 10 + 1/2 the character''s class level + the character''s Charisma modifier) negates the effect. The deafening effect lasts for as long as the character continues the deafening song. The character can choose to exclude any characters from this effect. The character may sing, play, or recite a deafening song while taking other mundane actions, but not magical ones (see the bard''s inspire courage ability for more details). The character may keep up the deafening song for a maximum of 10 rounds. Using the deafening song counts as one of the character''s uses of song or poetics for the day.','A canção ensurdece os inimigos a até 9 m.',1,0,0,0),
(45,'Morte dos Inimigos','morte dos inimigos','Épico','ÉPI','<TAL>33|<PRC>46[30]|',NULL,'Prerequisites: Bane of Enemies, Survival 30 ranks, five or more favored enemies.
Benefit: Any time the character scores a critical hit against one of his or her favored enemies, it must make a Fortitude save (DC 10 + 1/2 character''s ranger class level + character''s Wisdom modifier) or die instantly.
Special: Creatures immune to critical hits can''t be affected by this feat.','Sucessos decisivos contra inimigos prediletos podem matar na hora.',1,0,0,0),
(46,'Decisivo Devastador','decisivo devastador','Épico','ÉPI','<TAL>226,249,263,155,78,319|<FOR>25|',NULL,'Prerequisites: Str 25, Cleave, Great Cleave, Improved Critical (chosen weapon), Overwhelming Critical (chosen weapon), Power Attack, Weapon Focus (chosen weapon).
Benefit: Whenever the character scores a critical hit with the chosen weapon, the target must make a Fortitude save (DC 10 + 1/2 character level + character''s Strength modifier) or die instantly. (Creatures immune to critical hits can''t be affected by this feat.)
Special: A character can gain this feat multiple times. Its effects do not stack. Each time a character takes the feat, it applies to a different type of weapon.','Sucessos decisivos com a arma escolhida podem matar na hora.',1,0,0,0),
(47,'Fortitude Ágil','fortitude agil','Épico','ÉPI','<DES>25|',NULL,'Prerequisites: Dex 25, slippery mind class feature.
Benefit: Once per round, when targeted by an effect that requires a Fortitude saving throw, the character may make a Reflex save instead to avoid the effect (evasion is not applicable).','Faz um teste de Reflexos no lugar de um teste de Fortitude.',1,0,0,0),
(48,'Vontade Ágil','vontade agil','Épico','ÉPI','<DES>25|',NULL,'Prerequisites: Dex 25, slippery mind class feature.
Benefit: Once per round, when targeted by an effect that requires a Will saving throw, the character may make a Reflex save instead to avoid the effect (evasion is not applicable).','Faz um teste de Reflexos no lugar de um teste de Vontade.',1,0,0,0),
(49,'Investida Atroz','investida atroz','Épico','ÉPI','<TAL>265|',NULL,'Prerequisite: Improved Initiative.
Benefit: If the character charges a foe during the first round of combat (or the surprise round, if the character is allowed to act in it), he or she can make a full attack against the opponent charged.
Normal: Without this feat, a character may only make a single attack as part of a charge.','Ataque total numa investida na primeira rodada de combate.',1,0,0,0),
(50,'Tiro Distante','tiro distante','Épico','ÉPI','<TAL>247,290|<DES>25|<PRC>36[20]|',NULL,'Prerequisites: Dex 25, Far Shot, Point Blank Shot, Spot 20 ranks.
Benefit: The character may throw or fire a ranged weapon at any target within line of sight, with no penalty for range.','Ataques à distância sem penalidade de distância, até onde a vista alcança.',1,0,0,0),
(52,'Criação de Itens Eficiente','criacao de itens eficiente','Épico','ÉPI','<PRC>10[24],33[24]|',NULL,'Prerequisites: Item creation feat to be selected, Knowledge (arcana) 24 ranks, Spellcraft 24 ranks.
Benefit: Select an item creation feat. Creating a magic item using that feat requires one day per 10,000 gp of the item''s market price, with a minimum of one day.
Normal: Without this feat, creating a magic item requires one day for each 1,000 gp of the item''s market price.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time a character takes the feat, it applies to a different item creation feat.','Cria itens mágicos em um dia a cada 10.000 PO.',1,0,0,0),
(53,'Resistência a Energia','resistencia a energia','Épico','ÉPI',NULL,NULL,'Benefit: Choose a type of energy (acid, cold, electricity, fire, or sonic). The character gains resistance 10 to that type of energy, or the character''s existing resistance to that type of energy increases by 10. This feat does not stack with energy resistance granted by magic items or nonpermanent magical effects.
Special: A character can gain this feat multiple times. If the same type of energy is chosen, the effects stack.','Resistência 10 a um tipo de energia.',1,0,0,0),
(54,'Intensificar Magia','intensificar magia','Metamágico Épico','MET','<TAL>282|',NULL,'Prerequisite: Maximize Spell.
Benefit: The damage cap for the character''s spells increases by 10 dice (for spells that deal a number of dice of damage equal to caster level) or by 5 dice (for spells that deal a number of dice of damage equal to half caster level). An enhanced spell uses up a spell slot four levels higher than the spell''s actual level. This feat has no effect on spells that don''t specifically deal a number of dice of damage equal to the caster''s level or half level, even if the spell''s effect is largely dictated by the caster''s level.
Normal: Without this feat, use the damage dice caps indicated in the spell''s description.
Special: A character may gain this feat multiple times. Each time he or she selects this feat, the damage cap increases by 10 dice or 5 dice, as appropriate to the spell, and the enhanced spell takes up a spell slot an additional four levels higher.','O limite de dados de dano das magias aumenta; +4 níveis.',1,0,0,0),
(55,'Esquiva Épica','esquiva epica','Épico','ÉPI','<TAL>184|<DES>25|<PRC>2[30]|',NULL,'Prerequisites: Dex 25, Dodge, Tumble 30 ranks, improved evasion, defensive roll class feature.
Benefit: Once per round, when struck by an attack from an opponent the character has designated as the object of his or her dodge, the character may automatically avoid all damage from the attack.','Evita automaticamente o dano de um ataque por rodada.',1,0,0,0),
(57,'Tolerância Épica','tolerancia epica','Épico','ÉPI','<TAL>241|<CON>25|',NULL,'Prerequisites: Con 25, Endurance.
Benefit: Whenever the character makes a check for performing a physical action that extends over a period of time, he or she gets a +10 bonus on the check.','+10 nos testes de ações físicas prolongadas.',1,0,0,0),
(58,'Conhecimento Expandido Épico','conhecimento expandido epico','Psiônico Épico','PSI','<NV>21|',NULL,'You learn another power.
Prerequisites: Character level 21st, ability to manifest powers of the normal maximum power level in at least one psionic class.
Benefit: You learn one additional power at any level up to the highest level of power you can manifest. You can choose any power, even one that is part of another discipline''s list or another class''s list.
Special: You can gain this feat multiple times. Each time, you learn one new power at any level up to the highest level of power you can manifest.','Aprende mais um poder.',1,0,0,0),
(59,'Fortitude Épica','fortitude epica','Épico','ÉPI',NULL,NULL,'Benefit: The character gains a +4 bonus on all Fortitude saving throws.','+4 nos testes de Fortitude.',1,0,0,0),
(61,'Inspiração Épica','inspiracao epica','Épico','ÉPI','<CAR>25|<PRC>5[30]|',NULL,'Prerequisites: Cha 25, Perform 30 ranks, bardic music class feature.
Benefit: All competence bonuses, dodge bonuses, and morale bonuses granted by the character''s bardic music ability increase by +1. If you have the inspire greatness bardic music ability, it grants one additional bonus HD.
Special: A character can gain this feat multiple times. Its effects stack.','Os bônus da música de bardo aumentam em +1.',1,0,0,0),
(62,'Liderança Épica','lideranca epica','Épico','ÉPI','<TAL>272|<CAR>25|',NULL,'Prerequisites: Cha 25, Leadership, Leadership score 25.
Benefit: The character attracts a cohort and followers as shown below on Table: Epic Leadership. In all other ways Epic Leadership functions as the Leadership feat.
Normal: The Leadership feat provides no benefit for leadership scores beyond 25.
Table: Epic Leadership
Leadership Score | Cohort Level | ----------Number of Followers by Level ---------
1st | 2nd | 3rd | 4th | 5th | 6th | 7th | 8th | 9th | 10th
25 | 17th | 135 | 13 | 7 | 4 | 2 | 2 | 1 | - | - | -
26 | 18th | 160 | 16 | 8 | 4 | 2 | 2 | 1 | - | - | -
27 | 18th | 190 | 19 | 10 | 5 | 3 | 2 | 1 | - | - | -
28 | 19th | 220 | 22 | 11 | 6 | 3 | 2 | 1 | - | - | -
29 | 19th | 260 | 26 | 13 | 7 | 4 | 2 | 1 | - | - | -
30 | 20th | 300 | 30 | 15 | 8 | 4 | 2 | 1 | - | - | -
31 | 20th | 350 | 35 | 18 | 9 | 5 | 3 | 2 | 1 | - | -
32 | 21st | 400 | 40 | 20 | 10 | 5 | 3 | 2 | 1 | - | -
33 | 21st | 460 | 46 | 23 | 12 | 6 | 3 | 2 | 1 | - | -
34 | 22nd | 520 | 52 | 26 | 13 | 6 | 3 | 2 | 1 | - | -
35 | 22nd | 590 | 59 | 30 | 15 | 8 | 4 | 2 | 1 | - | -
36 | 23rd | 660 | 66 | 33 | 17 | 9 | 5 | 3 | 2 | 1 | -
37 | 23rd | 740 | 74 | 37 | 19 | 10 | 5 | 3 | 2 | 1 | -
38 | 24th | 820 | 82 | 41 | 21 | 11 | 6 | 3 | 2 | 1 | -
39 | 24th | 910 | 91 | 46 | 23 | 12 | 6 | 3 | 2 | 1 | -
40 | 25th | 1000 | 100 | 50 | 25 | 13 | 7 | 4 | 2 | 1 | -
per +1 | +1/2* | +100** | ! | ! | ! | ! | ! | ! | ! | ! | !
Leadership Score: A character''s Leadership score equals his or her level plus any Charisma modifier. Outside factors can affect a character''s Leadership score, as detailed in the Leadership feat.
Cohort Level: The character can attract a cohort of up to this level. Regardless of the character''s Leadership score, he or she can''t recruit a cohort of his or her level or higher.
Number of Followers by Level: The character can lead up to the indicated number of characters of each level.
*The maximum cohort level increases by 1 for every 2 points of Leadership above 40. **The number of 1st-level followers increases by 100 for every point of Leadership above 40.
!A character can command one-tenth as many 2nd-level followers as 1st-level followers. A character can command one-half as many 3rd-level followers as 2nd-level followers, one-half as many 4th-level followers as 3rd-level followers, and so on (round fractions up, except any fraction less than 1 rounds to 0). A character can''t have a follower of higher than 20th level.
Table: Example Special Epic Cohorts presents some creatures that make good cohorts for epic characters.
Table: Example Special Epic Cohorts
Creature | Alignment | Level Equivalent
Angel, astral deva | Any good | 20nd
Dragon, ancient silver | Lawful good | 42nd
Couatl | Lawful good | 16th
Giant, cloud | Neutral good | 24th
Ghaele | Chaotic good | 20st
Giant, storm | Chaotic good | 28th
Dragon, wyrm brass | Chaotic good | 42th
Dragon turtle | Neutral | 21st
Hydra, 12-headed | Neutral | 19th
Roc | Neutral | 23rd
Dragon, ancient green | Lawful evil | 40th
Devil, ice (gelugon) | Lawful evil | 21st
Giant, cloud | Neutral evil | 24th
Demon, glabrezu | Chaotic evil | 23rd
Demon, succubus | Chaotic evil | 12th
Dragon, wyrm white | Chaotic evil | 41th','Atrai parceiros e seguidores de níveis épicos.',1,0,0,0),
(63,'Proeza Épica','proeza epica','Épico','ÉPI',NULL,NULL,'Benefit: Gain a +1 bonus on all attacks.
Special: A character can gain this feat multiple times. Its effects stack.','+1 em todos os ataques.',1,0,0,0),
(64,'Foco Psiônico Épico','foco psionico epico','Psiônico Épico','PSI','<NV>21|',NULL,'You can expend your psionic focus to greater effect.
Prerequisites: Character level 21st, ability to manifest powers of the normal maximum power level in at least one psionic class.
Benefit: When you expend your psionic focus, you can simultaneously use two feats that require a psionic focus to be expended, instead of just one. The feats must be stackable. You must still spend the requisite power points required to use each metapsionic feat, and you cannot exceed the power point limit set by your manifester level.
Special: You can take this feat multiple times. Each time you do so, you can simultaneously use one additional feat that requires a psionic focus to be expended.','Usa dois talentos de foco psiônico de uma vez.',1,0,0,0),
(65,'Reflexos Épicos','reflexos epicos','Épico','ÉPI',NULL,NULL,'Benefit: The character gains a +4 bonus on all Reflex saving throws.','+4 nos testes de Reflexos.',1,0,0,0),
(66,'Reputação Épica','reputacao epica','Épico','ÉPI',NULL,NULL,'Benefit: The character gains a +4 bonus on Bluff, Diplomacy, Gather Information, Intimidate, and Perform checks.','+4 em Blefar, Diplomacia, Obter Informação, Intimidação e Atuação.',1,0,0,0),
(67,'Foco em Perícia Épico','foco em pericia epico','Épico','ÉPI',NULL,NULL,'Prerequisite: 20 ranks in the skill selected.
Benefit: The character gains a +10 bonus on all skill checks with that skill.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time a character takes the feat, it applies to a different skill.','+10 nos testes da perícia escolhida.',1,0,0,0),
(68,'Velocidade Épica','velocidade epica','Épico','ÉPI','<TAL>296|<DES>21|',NULL,'Prerequisites: Dex 21, Run.
Benefit: The character''s speed increases by 30 feet. This benefit does not stack with increased speed granted by magic items or nonpermanent magical effects.
Special: This feat only functions when the character is wearing medium armor, light armor, or no armor.','Deslocamento +9 m.',1,0,0,0),
(69,'Foco em Magia Épico','foco em magia epico','Épico','ÉPI',NULL,NULL,'Prerequisites: Greater Spell Focus and Spell Focus in the school selected, ability to cast at least one 9th-level spell of the school to be chosen.
Benefit: Add +1 to the Difficulty Class for all saving throws against spells from the school of magic the character selects to focus on. This stacks with the bonuses from Spell Focus and Greater Spell Focus.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time the character takes the feat, it applies to a different school of magic.','+1 na CD das magias da escola escolhida.',1,0,0,0),
(70,'Magia Penetrante Épica','magia penetrante epica','Épico','ÉPI','<TAL>257,310|',NULL,'Prerequisites: Greater Spell Penetration, Spell Penetration.
Benefit: The character gets a +2 bonus on caster level checks to beat a creature''s spell resistance. This stacks with the bonuses from Spell Penetration and Greater Spell Penetration.','+2 para vencer a resistência à magia.',1,0,0,0),
(71,'Conjuração Épica','conjuracao epica','Épico','ÉPI','<PRC>33[24],10[24],21[24],18[24]|',NULL,'Prerequisite: Spellcraft 24 ranks, Knowledge (arcana) 24 ranks, ability to cast 9th-level arcane spells. OR Spellcraft 24 ranks, Knowledge (religion) 24 ranks, ability to cast 9th-level divine spells. OR Spellcraft 24 ranks, Knowledge (nature) 24 ranks, ability to cast 9th-level divine spells.
Benefit: The character may develop and cast epic spells. If the character is an arcane spellcaster, he or she may cast a number of epic spells per day equal to his or her ranks in Knowledge (arcana) divided by 10. If the character is a divine spellcaster, he or she may cast a number of epic spells per day equal to his or her ranks in Knowledge (religion) or Knowledge (nature) divided by 10.
Special: If the character meets more than one set of prerequisites, the limit on the number of spells he or she may cast per day is cumulative.','Desenvolve e conjura magias épicas.',1,0,0,0),
(72,'Evasão','evasao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(73,'Vitalidade Épica','vitalidade epica','Épico','ÉPI',NULL,NULL,'Benefit: The character gains +30 hit points.
Special: A character can gain this feat multiple times. Its effects stack.','+30 pontos de vida.',1,0,0,0),
(74,'Foco em Arma Épico','foco em arma epico','Épico','ÉPI',NULL,NULL,'Prerequisite: Weapon Focus in the chosen weapon.
Benefit: Add a +2 bonus to all attack rolls the character makes using the selected weapon.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time the character takes the feat it applies to a different type of weapon.','+2 nas jogadas de ataque com a arma escolhida.',1,0,0,0),
(75,'Especialização em Arma Épica','especializacao em arma epica','Épico','ÉPI','<TAL>74,319,178|',NULL,'Prerequisites: Epic Weapon Focus, Weapon Focus, Weapon Specialization (all in the chosen weapon).
Benefit: Add +4 to all damage the character deals using the selected weapon. If the weapon is a ranged weapon, the damage bonus only applies if the target is within 30 feet.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time the character takes the feat, it applies to a different type of weapon.','+4 de dano com a arma escolhida.',1,0,0,0),
(76,'Vontade Épica','vontade epica','Épico','ÉPI',NULL,NULL,'Benefit: The character gains a +4 bonus on all Will saving throws.','+4 nos testes de Vontade.',1,0,0,0),
(77,'Deflexão Excepcional','deflexao excepcional','Épico','ÉPI','<TAL>237,269|<DES>21|<SAB>19|',NULL,'Prerequisites: Dex 21, Wis 19, Deflect Arrows, Improved Unarmed Strike.
Benefit: The character can deflect any ranged attacks (including spells that require ranged touch attacks) as if they were arrows.','Desvia qualquer ataque à distância, até magias de toque à distância.',1,0,0,0),
(78,'Ataque Poderoso','ataque poderoso','Guerreiro','GUE','<FOR>13|',NULL,'Prerequisite: Str 13.
Benefit: On your action, before making attack rolls for a round, you may choose to subtract a number from all melee attack rolls and add the same number to all melee damage rolls. This number may not exceed your base attack bonus. The penalty on attacks and bonus on damage apply until your next turn.
Special: If you attack with a two-handed weapon, or with a one-handed weapon wielded in two hands, instead add twice the number subtracted from your attack rolls. You can''t add the bonus from Power Attack to the damage dealt with a light weapon (except with unarmed strikes or natural weapon attacks), even though the penalty on attack rolls still applies. (Normally, you treat a double weapon as a one-handed weapon and a light weapon. If you choose to use a double weapon like a two-handed weapon, attacking with only one end of it in a round, you treat it as a two-handed weapon.)
A fighter may select Power Attack as one of his fighter bonus feats.','Troca bônus de ataque corpo a corpo por dano.',1,1,0,0),
(80,'Longevidade','longevidade','Épico','ÉPI',NULL,NULL,'Benefit: Add one-half the maximum result of the character''s race''s maximum age modifier to the character''s normal middle age, old, and venerable age categories. Calculate the character''s maximum age using the new venerable number. This feat can''t lower the character''s current age category.
Special: A character can gain this feat multiple times. Its effects stack.','Vive mais que o normal para a sua raça.',1,0,0,0),
(81,'Ataques Múltiplos','ataques multiplos','Geral','GER',NULL,NULL,'Prerequisite: Three or more natural attacks.
Benefit: The creature''s secondary attacks with natural weapons take only a -2 penalty.
Normal: Without this feat, the creature''s secondary attacks with natural weapons take a -5 penalty.','Ataques naturais secundários a -2.',1,0,0,0),
(82,'Atropelar Aprimorado','atropelar aprimorado','Guerreiro','GUE','<TAL>78|<FOR>13|',NULL,'Prerequisites: Str 13, Power Attack.
Benefit: When you attempt to overrun an opponent, the target may not choose to avoid you. You also gain a +4 bonus on your Strength check to knock down your opponent.
Normal: Without this feat, the target of an overrun can choose to avoid you or to block you.
Special: A fighter may select Improved Overrun as one of his fighter bonus feats.','Atropelar sem que o alvo possa evitar; +4 no teste.',1,1,0,0),
(83,'Magia do Familiar','magia do familiar','Épico','ÉPI',NULL,NULL,'Prerequisite: Int 25 (if the character''s spellcasting is controlled by Intelligence) or Cha 25 (if the character''s spellcasting is controlled by Charisma).
Benefit: Choose one arcane spell the character knows of 8th level or lower. The character''s familiar can now use this spell once per day as a spell-like ability, at a caster level equal to the character''s caster level. A character cannot bestow a spell to his or her familiar if the spell normally has a material component cost of more than 1 gp or an XP cost.
Special: A character can gain this feat multiple times. Each time the character takes the feat, he or she can give his or her familiar a different spell-like ability or another daily use of the same spell-like ability.','O familiar usa uma magia sua uma vez por dia.',1,0,0,0),
(84,'Cura Acelerada Épica','cura acelerada epica','Épico','ÉPI','<CON>25|',NULL,'Prerequisite: Con 25.
Benefit: The character gains fast healing 3, or the character''s existing fast healing increases by 3. This feat does not stack with fast healing granted by magic items or nonpermanent magical effects.
Special: This feat may be taken multiple times. Its effects stack.','Cura acelerada 3.',1,0,0,0),
(85,'Forjar Anel Épico','forjar anel epico','Criação de Item Épico','CRI','<TAL>248|<PRC>10[35],33[35]|',NULL,'Prerequisites: Forge Ring, Knowledge (arcana) 35 ranks, Spellcraft 35 ranks.
Benefit: The character can forge magic rings that exceed the normal limits for such items.','Cria anéis mágicos épicos.',1,0,0,0),
(86,'Carisma Aprimorado','carisma aprimorado','Épico','ÉPI',NULL,NULL,'Benefit: The character''s Charisma increases by 1 point.
Special: A character can gain this feat multiple times. Its effects stack.','+1 de Carisma.',1,0,0,0),
(87,'Constituição Aprimorada','constituicao aprimorada','Épico','ÉPI',NULL,NULL,'Benefit: The character''s Constitution increases by 1 point.
Special: A character can gain this feat multiple times. Its effects stack.','+1 de Constituição.',1,0,0,0),
(88,'Destreza Aprimorada','destreza aprimorada','Épico','ÉPI',NULL,NULL,'Benefit: The character''s Dexterity increases by 1 point.
Special: A character can gain this feat multiple times. Its effects stack.','+1 de Destreza.',1,0,0,0),
(89,'Inteligência Aprimorada','inteligencia aprimorada','Épico','ÉPI',NULL,NULL,'Benefit: The character''s Intelligence increases by 1 point.
Special: A character can gain this feat multiple times. Its effects stack.','+1 de Inteligência.',1,0,0,0),
(90,'Destruição Aprimorada','destruicao aprimorada','Épico','ÉPI','<CAR>25|',NULL,'Prerequisites: Cha 25, smite ability (from class feature or domain granted power).
Benefit: Whenever the character makes a successful smite attack, add twice the appropriate level to damage (rather than just the character''s level).
Special: A character may select this feat multiple times. Its effects stack. Remember that two doublings equals a tripling, and so forth.','O dano de destruir soma o dobro do nível.',1,0,0,0),
(91,'Força Aprimorada','forca aprimorada','Épico','ÉPI',NULL,NULL,'Benefit: The character''s Strength increases by 1 point.
Special: A character can gain this feat multiple times. Its effects stack.','+1 de Força.',1,0,0,0),
(92,'Sabedoria Aprimorada','sabedoria aprimorada','Épico','ÉPI',NULL,NULL,'Benefit: The character''s Wisdom increases by 1 point.
Special: A character can gain this feat multiple times. Its effects stack.','+1 de Sabedoria.',1,0,0,0),
(93,'Inspiração em Grupo','inspiracao em grupo','Épico','ÉPI','<PRC>5[30]|',NULL,'Prerequisite: Perform 30 ranks, bardic music class feature.
Benefit: The number of allies the character can affect with his or her inspire competence or inspire greatness bardic music ability doubles. When inspiring competence in multiple allies, the character can choose different skills to inspire for different allies.
Special: A character can gain this feat multiple times. Its effects stack. Remember that two doublings equals a tripling, and so forth.','Inspira o dobro de aliados com a música de bardo.',1,0,0,0),
(94,'Canção Estorvante','cancao estorvante','Épico','ÉPI','<TAL>44|<PRC>5[27]|',NULL,'Prerequisite: Deafening Song, Perform 27 ranks, bardic music class feature.
Benefit: The character can use song or poetics to hinder enemy spellcasters within a 30-foot spread from the character. To successfully cast a spell within this area, a spellcaster must make a Concentration check as if he or she were casting defensively, and all such checks have a penalty equal to half the character''s level. The character can choose to exclude any characters from this effect. The character may sing, play, or recite a hindering song while taking other mundane actions, but not magical ones (see the bard''s inspire courage ability for more details). The character may keep up the hindering song for a maximum of 10 rounds. Using the hindering song counts as one of the character''s uses of song or poetics for the day.','A canção atrapalha conjuradores inimigos a até 9 m.',1,0,0,0),
(95,'Golpe Sagrado','golpe sagrado','Épico','ÉPI',NULL,NULL,'Prerequisites: Smite evil class feature, any good alignment.
Benefit: Any weapon the character wields is treated as a holy weapon (is good-aligned and deals an extra 2d6 points of damage against creatures of evil alignment). If the weapon already has an alignment, this feat has no effect on the weapon.','As armas são sagradas.',1,0,0,0),
(96,'Ignorar Componentes Materiais','ignorar componentes materiais','Épico','ÉPI','<TAL>243|<PRC>33[25]|',NULL,'Prerequisites: Eschew Materials, Spellcraft 25 ranks, ability to cast 9th-level arcane or divine spells.
Benefit: The character may cast spells without any material components. This feat does not affect the need for a focus or divine focus.','Conjura magias sem componentes materiais.',1,0,0,0),
(97,'Conjuração por Tendência Aprimorada','conjuracao por tendencia aprimorada','Épico','ÉPI',NULL,NULL,'Prerequisites: Access to domain of Chaos, Evil, Good, or Law, alignment must match domain chosen, ability to cast 9th-level divine spells.
Benefit: Select an alignment-based domain (Chaos, Evil, Good, or Law) to which the character has access. The character casts spells with that alignment descriptor at +3 caster level.
Special: This benefit overrides (does not stack with) the granted powers of the Chaos, Evil, Good, and Law domains. A character may select this feat multiple times. Its effects do not stack. Each time a character takes the feat, it applies to a different alignment-based domain to which the character has access.','Magias de uma tendência com +3 níveis de conjurador.',1,0,0,0),
(98,'Flecha da Morte Aprimorada','flecha da morte aprimorada','Épico','ÉPI','<TAL>290,393|<DES>19|<SAB>19|',NULL,'Prerequisites: Dex 19, Wis 19, Point Blank Shot, Precise Shot, arrow of death class feature.
Benefit: Add +2 to the DC of the character''s arrows of death. This feat may be taken multiple times. Its effects stack.','+2 na CD das flechas da morte.',1,0,0,0),
(99,'Aura de Coragem Aprimorada','aura de coragem aprimorada','Épico','ÉPI','<CAR>25|',NULL,'Prerequisite: Cha 25, aura of courage class ability.
Benefit: The character''s aura of courage grants a +8 morale bonus on saving throws against fear effects.','A aura de coragem concede +8 contra medo.',1,0,0,0),
(100,'Aura de Desespero Aprimorada','aura de desespero aprimorada','Épico','ÉPI','<CAR>25|',NULL,'Prerequisite: Cha 25, aura of despair class ability.
Benefit: The character''s aura of despair causes a -4 morale penalty on all saving throws.','A aura de desespero impõe -4 nos testes de resistência.',1,0,0,0),
(101,'Conjurar em Combate Aprimorado','conjurar em combate aprimorado','Épico','ÉPI','<TAL>227|<PRC>9[25]|',NULL,'Prerequisites: Combat Casting, Concentration 25 ranks.
Benefit: The character doesn''t incur attacks of opportunity for casting spells when threatened.','Não provoca ataques de oportunidade ao conjurar quando ameaçado.',1,0,0,0),
(102,'Reflexos de Combate Aprimorados','reflexos de combate aprimorados','Épico','ÉPI','<TAL>229|<DES>21|',NULL,'Prerequisites: Dex 21, Combat Reflexes.
Benefit: There is no limit to the number of attacks of opportunity the character can make in one round. (the character still can''t make more than one attack of opportunity for a given oppertunity.)','Sem limite de ataques de oportunidade por rodada.',1,0,0,0),
(103,'Visão no Escuro Aprimorada','visao no escuro aprimorada','Épico','ÉPI',NULL,NULL,'Prerequisite: Darkvision.
Benefit: The range of the character''s darkvision doubles. This feat does not stack with darkvision granted by magic items or nonpermanent magical effects.
Special: This feat may be taken multiple times. Its effects stack. Remember that two doublings equals a tripling, and so on.','Dobra o alcance da visão no escuro.',1,0,0,0),
(104,'Ataque Mortal Aprimorado','ataque mortal aprimorado','Épico','ÉPI',NULL,NULL,'Prerequisites: Death attack class feature, sneak attack +5d6.
Benefit: Add +2 to the DC of the character''s death attack.
Special: This feat may be taken multiple times. Its effects stack.','+2 na CD do ataque mortal.',1,0,0,0),
(105,'Inimigo Predileto Aprimorado','inimigo predileto aprimorado','Épico','ÉPI',NULL,NULL,'Prerequisite: Five or more favored enemies.
Benefit: Add +1 to the bonus on Bluff, Listen, Sense Motive, Spot, and Survival checks and damage rolls against all the character''s favored enemies.
Special: This feat may be taken multiple times. Its effects stack.','+1 nos bônus contra todos os inimigos prediletos.',1,0,0,0),
(107,'Elevar Magia Aprimorado','elevar magia aprimorado','Épico','ÉPI','<TAL>261|<PRC>33[20]|',NULL,'Prerequisites: Heighten Spell, Spellcraft 20 ranks.
Benefit: As Heighten Spell, but there is no limit to the level to which the character can heighten the spell.
Normal: Without this feat, a spell can only be heightened to a maximum of 9th level.','Elevar Magia sem limite de nível.',1,0,0,0),
(108,'Golpe Ki Aprimorado','golpe ki aprimorado','Épico','ÉPI','<SAB>21|',NULL,'Prerequisites: Wis 21, ki strike (adamantine).
Benefit: The character''s unarmed strikes are treated as epic magic weapons for the purposes of damage reduction.','Ataques desarmados contam como armas mágicas épicas.',1,0,0,0),
(109,'Visão na Penumbra Aprimorada','visao na penumbra aprimorada','Épico','ÉPI',NULL,NULL,'Prerequisite: Low-light vision.
Benefit: The range of the character''s low-light vision doubles. This feat does not stack with low-light vision granted by magic items or nonpermanent magical effects.
Special: This feat may be taken multiple times. Its effects stack. Remember that two doublings equals a tripling, and so on.','Dobra o alcance da visão na penumbra.',1,0,0,0),
(112,'Manifestação Aprimorada','manifestacao aprimorada','Psiônico Épico','PSI','<NV>21|',NULL,'You increase your power point reserve.
Prerequisites: Character level 21st, ability to manifest powers of the normal maximum power level in at least one psionic class.
Benefit: When you select this feat, you gain 19 power points.
Special: You can gain this feat multiple times. Each time you do so, you gain an additional number of power points equal to your previous benefit +2.','+19 pontos de poder.',1,0,0,0),
(113,'Tiro Múltiplo Aprimorado','tiro multiplo aprimorado','Épico','ÉPI','<TAL>290,388|<DES>19|<BBA>21|',NULL,'Prerequisites: Dex 19, base attack bonus +21, Many-shot, Point Blank Shot, Rapid Shot
Benefits: As Manyshot, but the number of arrows the character can fire is limited only by his or her base attack bonus (two arrows, plus one arrow for every 5 points of base attack bonus above +6).
Special: Regardless of the number of arrows the character fires, he or she only applies precision-based damage (such as sneak attack damage or the ranger''s favored enemy bonus) once. If the character scores a critical hit, only one of the arrows deals critical damage (character''s choice); all others deal normal damage.
Normal: With the Manyshot feat, the character is limited to a maximum of four arrows fired (when the character''s base attack bonus is +16 or higher).','Tiro Múltiplo com mais flechas.',1,0,0,0),
(114,'Metamágica Aprimorada','metamagica aprimorada','Épico','ÉPI','<PRC>33[30]|',NULL,'Prerequisites: Four metamagic feats, Spellcraft 30 ranks.
Benefit: The spell slot modifier of all the character''s metamagic feats is reduced by one level, to a minimum of +1. This feat has no effect on metamagic feats whose spell slot modifier is +1 or less.
Special: A character can gain this feat multiple times. The effects stack, though a character can''t reduce any metamagic feat''s spell slot modifier to less than +1.','Talentos metamágicos custam um nível a menos.',1,0,0,0),
(115,'Combater com Duas Armas','combater com duas armas','Guerreiro','GUE','<DES>15|',NULL,'You can fight with a weapon in each hand. You can make one extra attack each round with the second weapon.
Prerequisite: Dex 15.
Benefit: Your penalties on attack rolls for fighting with two weapons are reduced. The penalty for your primary hand lessens by 2 and the one for your off hand lessens by 6.
Normal: If you wield a second weapon in your off hand, you can get one extra attack per round with that weapon. When fighting in this way you suffer a -6 penalty with your regular attack or attacks with your primary hand and a -10 penalty to the attack with your off hand. If your off-hand weapon is light the penalties are reduced by 2 each. (An unarmed strike is always considered light.)
Special: A 2nd-level ranger who has chosen the two-weapon combat style is treated as having Two-Weapon Fighting, even if he does not have the prerequisite for it, but only when he is wearing light or no armor.
A fighter may select Two-Weapon Fighting as one of his fighter bonus feats.','Reduz as penalidades de lutar com duas armas.',1,1,0,0),
(116,'Combater com Duas Armas Aprimorado','combater com duas armas aprimorado','Guerreiro','GUE','<TAL>115|<DES>17|<BBA>6|',NULL,'Prerequisites: Dex 17, Two-Weapon Fighting, base attack bonus +6.
Benefit: In addition to the standard single extra attack you get with an off-hand weapon, you get a second attack with it, albeit at a -5 penalty.
Normal: Without this feat, you can only get a single extra attack with an off-hand weapon.
Special: A fighter may select Improved Two-Weapon Fighting as one of his fighter bonus feats.
A 6th-level ranger who has chosen the two-weapon combat style is treated as having Improved Two-Weapon Fighting, even if he does not have the prerequisites for it, but only when he is wearing light or no armor.','Segundo ataque com a arma da mão inábil, a -5.',1,1,0,0),
(117,'Metapsiônica Aprimorada','metapsionica aprimorada','Psiônico Épico','PSI','<NV>21|<PRC>54[30]|',NULL,'You can manifest powers using metapsionic feats more easily than normal.
Prerequisites: Character level 21st, four metapsionic feats, Psicraft 30 ranks.
Benefit: Metapsionic powers you manifest cost 2 power points less than normal (to a minimum of 1 power point).
This feat has no effect on metapsionic powers that inflate the cost by only 2 power points.
Special: You can gain this feat multiple times. The effects stack, though you can''t lower the cost of any metapsionic power to less than 1 power point.','Poderes metapsiônicos custam 2 pontos de poder a menos.',1,0,0,0),
(118,'Combater com Duas Armas Maior','combater com duas armas maior','Guerreiro','GUE','<TAL>116,115|<DES>19|<BBA>11|',NULL,'Prerequisites: Dex 19, Improved Two-Weapon Fighting, Two-Weapon Fighting, base attack bonus +11.
Benefit: You get a third attack with your off-hand weapon, albeit at a -10 penalty.
Special: A fighter may select Greater Two-Weapon Fighting as one of his fighter bonus feats.
An 11th-level ranger who has chosen the two-weapon combat style is treated as having Greater Two-Weapon Fighting, even if he does not have the prerequisites for it, but only when he is wearing light or no armor.','Terceiro ataque com a arma da mão inábil, a -10.',1,1,0,0),
(119,'Ataque Furtivo Aprimorado','ataque furtivo aprimorado','Épico','ÉPI',NULL,NULL,'Prerequisite: Sneak attack +8d6.
Benefit: Add +1d6 to the character''s sneak attack damage.
Special: This feat may be taken multiple times. Its effects stack.','+1d6 no ataque furtivo.',1,0,0,0),
(120,'Combater com Múltiplas Armas Maior','combater com multiplas armas maior','Geral','GER','<TAL>216,330|<DES>19|<BBA>15|',NULL,'Prerequisites: Dex 19, three or more arms, Improved Multiweapon Fighting, Multiweapon Fighting, base attack bonus +15.
Benefit: The creature may make up to three extra attacks with each extra offhand weapon it wields, albeit at a -10 penalty on the third attack with each weapon.
Special: This feat replaces the Greater Two-Weapon Fighting feat for creatures with more than two arms.','Ataque adicional com cada mão extra, a -10.',1,0,0,0),
(121,'Capacidade de Magia Aprimorada','capacidade de magia aprimorada','Épico','ÉPI',NULL,NULL,'Prerequisite: Ability to cast spells of the normal maximum spell level in at least one spellcasting class.
Benefit: When the character selects this feat, he or she gains one spell slot per day of any level up to one level higher than the highest-level spell the character can already cast in a particular class. The character must still have the requisite ability score (10 + spell level) in order to cast any spell stored in this slot. If the character has a high enough ability modifier to gain one or more bonus spells for this spell level, he or she also gains the bonus spells for this spell level. The character must use the spell slot as a member of the class in which he or she can already cast spells of the normal maximum spell level.
Special: A character can gain this feat multiple times.
Spell Slots Above 9th Level
The Improved Spell Capacity feat allows characters to gain spell slots above 9th level (which can be used to hold lower-level spells or spells whose level has been increased beyond 9th by the use of metamagic feats).
A character with a very high score in the ability associated with his or her spellcasting (Intelligence for wizards; Wisdom for clerics, druids, paladins, and rangers; or Charisma for bards and sorcerers) may receive bonus spells of those levels, as shown on Table: Expanded Ability Modifiers and Bonus Spells, but only if they already have at least one spell slot of that level (such as from the Improved Spell Capacity feat). A character without any spell slots of a level can''t receive any bonus spells of that level, even if the appropriate ability score is high enough to award them.
Even though the table only includes ability scores up to 61 and spell slots up to 25th level, the progression continues infinitely in both directions. For ability scores beyond 61, or for spell slots above 25th level, expand the table to follow the same patterns as shown.
Table: Expanded Ability Modifiers and Bonus Spells
--------------- Spells per Day -------------------
Score | Modifier | 10th | 11th | 12th | 13th | 14th | 15th | 16th | 17th | 18th | 19th | 20th | 21st | 22nd | 23rd | 24th | 25th
10-11 | +0 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
12-13 | +1 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
14-15 | +2 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
16-17 | +3 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
18-19 | +4 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
20-21 | +5 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
22-23 | +6 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
24-25 | +7 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
26-27 | +8 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
28-29 | +9 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
30-31 | +10 | 1 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -
32-33 | +11 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | - | - | - | -
34-35 | +12 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | - | - | -
36-37 | +13 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | - | -
38-39 | +14 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | -
40-41 | +15 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | -
42-43 | +16 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | -
44-45 | +17 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | -
46-47 | +18 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | -
48-49 | +19 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | -
50-51 | +20 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | -
52-53 | +21 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | -
54-55 | +22 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | -
56-57 | +23 | 4 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | -
58-59 | +24 | 4 | 4 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | -
60-61 | +25 | 4 | 4 | 4 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1
etc. . .','Um espaço de magia a mais, um nível acima do máximo.',1,0,0,0),
(122,'Resistência à Magia Aprimorada','resistencia a magia aprimorada','Épico','ÉPI',NULL,NULL,'Prerequisite: Must have spell resistance from a feat, class feature, or other permanent effect.
Benefit: The character''s spell resistance increases by +2.
Special: A character can gain this feat multiple times. Its effects stack.','+2 na resistência à magia.',1,0,0,0),
(123,'Ataque Atordoante Aprimorado','ataque atordoante aprimorado','Épico','ÉPI','<TAL>269,158|<DES>19|<SAB>19|',NULL,'Prerequisite: Dex 19, Wis 19, Improved Unarmed Strike, Stunning Fist.
Benefit: Add +2 to the DC of the character''s stunning attack.
Special: This feat may be taken multiple times. Its effects stack.','+2 na CD do ataque atordoante.',1,0,0,0),
(124,'Ataque Giratório Aprimorado','ataque giratorio aprimorado','Épico','ÉPI','<TAL>228,184,283,311,320|<INT>13|<DES>23|',NULL,'Prerequisites: Int 13, Dex 23, Combat Expertise, Dodge, Mobility, Spring Attack, Whirlwind Attack.
Benefit: As a standard action, the character can make one melee attack for every five points of his or her base attack bonus (including epic attack bonus, round fractions down).
The character cannot attack any one opponent more than once as part of this action. These attacks (as well as all other attacks made until the start of the character''s next turn) suffer a -4 penalty.
When using the Improved Whirlwind feat, the character also forfeits any bonus or extra attacks granted by other spells or abilities (such as Cleave or the haste spell).
Since these attacks are made as part of a standard action the character can''t make a 5-foot step between any two of the attacks.
Normal: Without this feat, using the Whirlwind Attack feat requires a full attack action, and the character can take a 5-foot step between any two of the attacks.','Um ataque corpo a corpo a cada 5 pontos de bônus base de ataque.',1,0,0,0),
(125,'Incitar Fúria','incitar furia','Épico','ÉPI','<CAR>25|',NULL,'Prerequisites: Cha 25, greater rage class feature.
Benefit: When the character enters a rage, he or she can incite a barbarian rage in any or all allies within 60 feet. (Any ally who doesn''t wish to become enraged is unaffected.) The ally gains +4 to Strength, +4 to Constitution, and a +2 morale bonus on Will saves, but takes a -2 penalty to AC, for as long as the character remains raging. The rage of affected allies lasts a number of rounds equal to 3 + their Constitution modifier, regardless of whether they remain within 60 feet of the character. This is otherwise identical with normal barbarian rage (including the fatigue at its end).
Special: This is a mind-affecting effect.','Ao entrar em fúria, leva os aliados à fúria.',1,0,0,0),
(126,'Deflexão Infinita','deflexao infinita','Épico','ÉPI','<TAL>229,237,269|<DES>25|',NULL,'Prerequisites: Dex 25, Combat Reflexes, Deflect Arrows, Improved Unarmed Strike.
Benefit: The character may perform any number of deflections each round, as the Deflect Arrows feat.','Desvia qualquer número de flechas por rodada.',1,0,0,0),
(127,'Inspirar Excelência','inspirar excelencia','Épico','ÉPI','<PRC>5[30]|',NULL,'Prerequisite: Perform 30 ranks, bardic music class feature.
Benefit: The character can use song or poetics to grant a bonus to one ability score to his or her allies. To be affected, an ally must hear the bard sing for 1 full round. The effect lasts as long as the bard sings and for 5 rounds after the bard stops singing (or 5 rounds after the ally can no longer hear the bard). While singing, the bard can fight but cannot cast spells, activate magic items by spell completion (such as scrolls), or activate magic items by command word (such as wands). Each ally to be inspired gains a +4 competence bonus to the same ability score, which the character must choose before he or she begins inspiring. Inspire excellence is a supernatural, mind-affecting ability. Use of this feat counts as one of the character''s bardic music uses for the day.
Special: This feat is treated as a bardic music inspiration ability for purposes of feats that affect such abilities.','A canção concede bônus num valor de habilidade aos aliados.',1,0,0,0),
(128,'Recarga Instantânea','recarga instantanea','Épico','ÉPI','<TAL>291,294,319|',NULL,'Prerequisite: Quick Draw, Rapid Reload, Weapon Focus (crossbow type to be selected).
Benefit: The character may fire the selected type of crossbow at his or her full normal attack rate. Reloading the crossbow does not provoke attacks of opportunity.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time a character takes the feat, it applies to a different type of crossbow.','Recarrega a besta escolhida sem perder ataques.',1,0,0,0),
(130,'Magia Intensificada','magia intensificada','Metamágico Épico','MET','<TAL>240,282|<PRC>33[30]|',NULL,'Prerequisites: Empower Spell, Maximize Spell, Spellcraft 30 ranks, ability to cast 9th-level arcane or divine spells.
Benefit: All variable, numeric effects of an intensified spell are maximized, then doubled. An intensified spell deals twice maximum damage, cures twice the maximum number of hit points, affects twice the maximum number of targets, and so forth, as appropriate. Saving throws and opposed rolls are not affected. An intensified spell uses up a spell slot seven levels higher than the spell''s actual level. A character can''t combine the effects of this feat with any other feat that affects the variable, numeric effects of a spell.','Os efeitos da magia são maximizados e dobrados; +7 níveis.',1,0,0,0),
(133,'Golpe Afiado','golpe afiado','Épico','ÉPI','<TAL>263,269|<FOR>23|<SAB>23|',NULL,'Prerequisites: Str 23, Wis 23, Improved Critical (unarmed strike), Improved Unarmed Strike, Stunning fist, ki strike (adamantine).
Benefit: The character''s unarmed strike has a critical threat range of 18-20 and deals slashing damage (at the character''s option any attack can deal bludgeoning damage, but cannot then take advantage of the enhanced threat range). This ability doesn''t stack with other abilities that expand that character''s unarmed strike''s threat range.','Ataque desarmado com margem 18-20 e dano cortante.',1,0,0,0),
(134,'Inspiração Duradoura','inspiracao duradoura','Épico','ÉPI','<PRC>5[25]|',NULL,'Prerequisite: Perform 25 ranks, bardic music class feature.
Benefit: The effects of the character''s bardic music inspiration abilities last for ten times as long as normal after he or she stops singing. This feat has no effect on inspiration abilities that have no duration after the character stops singing.','A inspiração da música de bardo dura dez vezes mais.',1,0,0,0),
(135,'Escalador Lendário','escalador lendario','Épico','ÉPI','<DES>21|<PRC>27[12],28[24]|',NULL,'Prerequisites: Dex 21, Balance 12 ranks, Climb 24 ranks.
Benefit: The character can ignore any check penalties applied for accelerated climbing or rapid climbing.
Normal: Without this feat, a character takes a -5 penalty on Climb checks when attempting to cover his or her full speed in climbing distance in a round, or a -20 penalty when attempting to cover twice his or her speed in climbing distance in a round.','Escala depressa sem penalidade.',1,0,0,0),
(136,'Comandante Lendário','comandante lendario','Épico','ÉPI','<TAL>62,272|<CAR>25|<PRC>25[30]|',NULL,'Prerequisites: Cha 25, Epic Leadership, Leadership, Diplomacy 30 ranks, must rule own kingdom and have a stronghold.
Benefit: Multiply the number of followers of each level that the character can lead by 10. This has no effect on cohorts.','Dez vezes mais seguidores.',1,0,0,0),
(137,'Saltador Lendário','saltador lendario','Épico','ÉPI','<PRC>44[24]|',NULL,'Prerequisite: Jump 24 ranks.
Benefit: The character need only move 5 feet in a straight line to make a running jump.
Normal: Without this feat, a character must move at least 20 feet in a straight line before attempting a running jump.','Salto com impulso após só 1,5 m de corrida.',1,0,0,0),
(138,'Cavaleiro Lendário','cavaleiro lendario','Épico','ÉPI','<PRC>8[24]|',NULL,'Prerequisite: Ride 24 ranks.
Benefit: The character doesn''t take a penalty on Ride checks when riding a mount without a saddle (bareback). The character never needs to make a Ride check to control a mount in combat (and even controlling a mount not trained for combat doesn''t require an action).
Normal: Without this feat, a character takes a -5 penalty on Ride checks without a saddle, and must make a Ride check to control a mount in combat (and controlling a mount not trained for combat requires a move action).','Cavalga sem sela e controla a montaria em combate sem teste.',1,0,0,0),
(140,'Rastreador Lendário','rastreador lendario','Épico','ÉPI','<TAL>316|<SAB>25|<PRC>18[30],46[30]|',NULL,'Prerequisites: Wis 25, Track, Knowledge (nature) 30 ranks, Survival 30 ranks.
Benefit: The character can track creatures across water, under-water, or through the air. This adds the surfaces of water, underwater, and air to the list of surfaces found under the Track feat:
Surface | DC
Water | 60
Underwater | 80
Air | 120','Rastreia pela água, debaixo da água e pelo ar.',1,0,0,0),
(141,'Lutador Lendário','lutador lendario','Épico','ÉPI','<TAL>269|<FOR>21|<DES>21|<PRC>4[15]|',NULL,'Prerequisite: Str 21, Dex 21, Improved Unarmed Strike, Escape Artist 15 ranks.
Benefit: The character gains a +10 bonus on all grapple checks.','+10 nos testes de agarrar.',1,0,0,0),
(142,'Dano Persistente','dano persistente','Épico','ÉPI',NULL,NULL,'Prerequisite: Sneak attack +8d6, crippling strike class feature.
Benefit: Any time the character deals damage with a sneak attack, that target takes damage equal to the character''s sneak attack bonus damage on the character''s next turn as well.','O dano do ataque furtivo se repete no turno seguinte.',1,0,0,0),
(143,'Companheiro Besta Mágica','companheiro besta magica','Selvagem Épico','SEL','<PRC>18[24]|',NULL,'Prerequisites: Knowledge (nature) 24 ranks, wild shape 6/day.
Benefit: The following magical beasts are added to the lists of animal companions from which you can select.
1st Level (no adjustment)
Stirge
Darkmantle
4th Level (-3)
Hippogriff
Shocker lizard
7th Level (-6)
Cockatrice
Ankheg
Griffon
Owlbear
Sea cat*
10th Level (-9)
Basilisk
Digerster
Girallon
Spider eater
13th Level (-12)
Bulette
Chimera
Remorhaz
16th Level (-15)
Gorgon
Gray render
Special: Creatures marked with an asterisk are available only in an aquatic environment.','Bestas mágicas como companheiro animal.',1,0,0,0),
(144,'Mestre dos Cajados','mestre dos cajados','Épico','ÉPI','<TAL>232|<PRC>33[15]|',NULL,'Prerequisite: Craft Staff, Spellcraft 15 ranks.
Benefit: When the character activates a staff, he or she can substitute a spell slot instead of using a charge. The spell slot must be one the character ahs not used for the day, though the character may lose a prepared spell to emulate a wand charge (the character may not lose prepared spells from his or her school of specialty, if any). The spell slot lost must be equal to or higher in level than the specific spell stored in the staff, including any level-increasing metamagic enhancements. A character cannot emulate a charge for a staff function that does not match a specific spell.','Usa um espaço de magia no lugar de uma carga do cajado.',1,0,0,0),
(146,'Mestre das Varinhas','mestre das varinhas','Épico','ÉPI','<TAL>233|<PRC>33[15]|',NULL,'Prerequisite: Craft Wand, Spellcraft 15 ranks.
Benefit: When the character activates a wand, he or she can substitute a spell slot instead of using a charge. The spell slot must be one the character has not used for the day, though he or she may lose a prepared spell to emulate a wand charge (the character may not lose prepared spells from his or her school of specialty, if any). The spell slot lost must be equal to or higher in level than the spell stored in the wand, including any level-increasing metamagic enhancements.','Usa um espaço de magia no lugar de uma carga da varinha.',1,0,0,0),
(147,'Fúria Poderosa Épica','furia poderosa epica','Épico','ÉPI','<FOR>21|<CON>21|',NULL,'Prerequisites: Str 21, Con 21, greater rage class feature, rage 5/day.
Benefit: When the character rages, he or she gains a +8 bonus to Strength and Constitution and a +4 morale bonus on Will saves. (These bonuses replace the normal rage bonuses.)','Em fúria, +8 de For e Con e +4 nos testes de Vontade.',1,0,0,0),
(148,'Defesa Móvel','defesa movel','Épico','ÉPI','<TAL>184,283,311|<DES>15|',NULL,'Prerequisites: Dex 15, Dodge, Mobility, Spring Attack, defensive stance 3/day class feature.
Benefit: While in a defensive stance, the character may take one 5-foot adjustment each round without losing the benefits of the stance.
Normal: Without this feat, a character can''t move while in a defensive stance.','Dá um passo de ajuste por rodada na postura defensiva.',1,0,0,0),
(149,'Multimagia','multimagia','Épico','ÉPI','<TAL>292|',NULL,'Prerequisites: Quicken Spell, ability to cast 9th-level arcane or divine spells.
Benefit: The character may cast one additional quickened spell in a round.
Special: A character can gain this feat multiple times. Its effects stack.','Conjura mais uma magia acelerada por rodada.',1,0,0,0),
(151,'Dilacerar com Múltiplas Armas','dilacerar com multiplas armas','Épico','ÉPI','<TAL>330|<DES>15|<BBA>9|',NULL,'Prerequisites: Dex 15, base attack bonus +9, three or more hands, Multiweapon Fighting.
Benefit: If the character hits an opponent with two or more weapons (wielded in different hands) in the same round, he or she may automatically rend the opponent. This rending deals additional damage equal to the base damage of the smallest weapon that hit plus 1 1/2 times the character''s Strength modifier. The character can only rend once per round, regardless of how many successful attacks he or she makes.
Special: This feat replaces the Two-Weapon Rend feat for creatures with more than two arms.','Dilacera o oponente ao acertá-lo com duas ou mais armas.',1,0,0,0),
(152,'Música dos Deuses','musica dos deuses','Épico','ÉPI','<CAR>25|<PRC>5[30]|',NULL,'Prerequisites: Cha 25, Perform 30 ranks, bardic music class feature.
Benefit: The character''s bardic music can affect even those normally immune to mind-affecting effects. However, such creatures gain a +10 bonus on their Will saves to resist such effects.','A música de bardo afeta até quem é imune a ação mental.',1,0,0,0),
(153,'Desarmar Aprimorado','desarmar aprimorado','Guerreiro','GUE','<TAL>228|<INT>13|',NULL,'Prerequisites: Int 13, Combat Expertise.
Benefit: You do not provoke an attack of opportunity when you attempt to disarm an opponent, nor does the opponent have a chance to disarm you. You also gain a +4 bonus on the opposed attack roll you make to disarm your opponent.
Normal: See the normal disarm rules.
Special: A fighter may select Improved Disarm as one of his fighter bonus feats.
A monk may select Improved Disarm as a bonus feat at 6th level, even if she does not meet the prerequisites.','Desarmar sem ataque de oportunidade; +4 no teste.',1,1,0,6),
(154,'Explosão de Energia Negativa','explosao de energia negativa','Divino Épico','DIV','<CAR>25|',NULL,'Prerequisites: Cha 25, ability to rebuke or command undead, ability to cast inflict critical wounds, any evil alignment.
Benefit: The character can use one rebuke or command undead attempt to unleash a wave of negative energy in a 60-foot-burst. Roll a normal rebuke (or command) check, except that the negative energy burst affects living creatures rather than undead. Any creature that would be rebuked by this result gains one negative level. Any creature that would be commanded by this check gains two negative levels. The Fortitude save DC to remove these levels one day later is equal to 10 + 1/2 the character''s effective turning level + the character''s Charisma modifier.','Gasta uma tentativa de fascinar para liberar uma explosão de energia negativa.',1,0,0,0),
(155,'Decisivo Avassalador','decisivo avassalador','Épico','ÉPI','<TAL>226,249,263,78,319|<FOR>23|',NULL,'Prerequisites: Str 23, Cleave, Great Cleave, Improved Critical (chosen weapon), Power Attack, Weapon Focus (chosen weapon).
Benefit: When using the weapon the character has selected, he or she deals an extra 1d6 points of bonus damage on a successful critical hit. If the weapon''s critical multiplier is x3, add +2d6 points of bonus damage instead, and if the multiplier is x4, add +3d6 points of bonus damage instead. Creatures immune to critical hits can''t be affected by this feat.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time a character takes the feat, it applies to a different type of weapon.','Dano extra nos sucessos decisivos com a arma escolhida.',1,0,0,0),
(157,'Penetrar Redução de Dano','penetrar reducao de dano','Épico','ÉPI',NULL,NULL,'Select a special material, such as adamantine.
Benefit: The character melee weapons (including natural weapons) are treated as being crafted from the chosen special material for the purposes of bypassing the damage reduction of any creature the character strikes. None of the other special properties of special materials are gained by the character''s melee weapons.
Special: A character can gain this feat multiple times. Each time the feat is selected the character selects a different special material. The character''s melee attacks are treated as being crafted of all chosen materials for the purposes of bypassing damage reduction.','As armas contam como feitas do material escolhido.',1,0,0,0),
(158,'Ataque Atordoante','ataque atordoante','Guerreiro','GUE','<TAL>269|<DES>13|<SAB>13|<BBA>8|',NULL,'Prerequisites: Dex 13, Wis 13, Improved Unarmed Strike, base attack bonus +8.
Benefit: You must declare that you are using this feat before you make your attack roll (thus, a failed attack roll ruins the attempt). Stunning Fist forces a foe damaged by your unarmed attack to make a Fortitude saving throw (DC 10 + 1/2 your character level + your Wis modifier), in addition to dealing damage normally. A defender who fails this saving throw is stunned for 1 round (until just before your next action). A stunned character can''t act, loses any Dexterity bonus to AC, and takes a -2 penalty to AC. You may attempt a stunning attack once per day for every four levels you have attained (but see Special), and no more than once per round. Constructs, oozes, plants, undead, incorporeal creatures, and creatures immune to critical hits cannot be stunned.
Special: A monk may select Stunning Fist as a bonus feat at 1st level, even if she does not meet the prerequisites. A monk who selects this feat may attempt a stunning attack a number of times per day equal to her monk level, plus one more time per day for every four levels she has in classes other than monk.
A fighter may select Stunning Fist as one of his fighter bonus feats.','Ataque desarmado que atordoa o alvo.',1,1,0,1),
(159,'Saúde Perfeita','saude perfeita','Épico','ÉPI','<TAL>250|<CON>25|',NULL,'Prerequisite: Con 25, Great Fortitude.
Benefit: The character is immune to all nonmagical diseases, as well as to all poisons whose Fortitude save DC is 25 or less.','Imune a doenças não mágicas e à maioria dos venenos.',1,0,0,0),
(160,'Combater com Múltiplas Armas Perfeito','combater com multiplas armas perfeito','Épico','ÉPI','<TAL>120,330|<DES>25|',NULL,'Prerequisite: Dex 25, three or more hands, Greater Multiweapon Fighting, Multiweapon Fighting.
Benefit: The character can make as many attacks with each extra weapon as with his or her primary weapon, using the same base attack bonus. The character still takes the normal penalties for fighting with two weapons.
Normal: A creature without this feat can make only one attack per round with each extra weapon (or two attacks per round with each weapon if it has Multiweapon Fighting, or three attacks per round with each extra weapon if it has Greater Multiweapon Fighting). Each attack after the first extra attack has a cumulative -5 penalty.
Special: This feat replaces the Perfect Two-Weapon Fighting feat for creatures with more than two arms.','Ataques completos com cada arma extra.',1,0,0,0),
(161,'Emanação Permanente','emanacao permanente','Épico','ÉPI','<PRC>33[25]|',NULL,'Prerequisites: Spellcraft 25 ranks, ability to cast the spell to be made permanent.
Benefit: Designate any one of the character''s spells whose area is an emanation from the character. This spell''s effect is permanent (though the character can dismiss or restart it as a free action). Effects that would normally dispel this spell instead suppress it for 2d4 rounds.
Special: This feat may be taken multiple times. Each time, select a different spell to become permanent.','Uma magia de emanação sua se torna permanente.',1,0,0,0),
(162,'Expulsão Planar','expulsao planar','Épico','ÉPI','<SAB>25|<CAR>25|',NULL,'Prerequisites: Wis 25, Cha 25, ability to turn or rebuke undead.
Benefit: The character can turn or rebuke outsiders as if they were undead. An outsider has effective turn resistance equal to half its spell resistance (round down). If the character can turn undead, he or she turns (or destroys) all evil outsiders and rebukes (or commands) all nonevil outsiders. If the character can rebuke undead, he or she rebukes (or commands) all evil outsiders and turns (or destroys) all nonevil outsiders.','Expulsa ou fascina extra-planares como mortos-vivos.',1,0,0,0),
(163,'Forma Selvagem de Planta','forma selvagem de planta','Selvagem Épico','SEL','<PRC>18[24]|',NULL,'Prerequisites: Knowledge (nature) 24 ranks, wild shape 4/day.
Benefit: The character can use his or her normal wild shape ability to take the form of a plant. The size limitation is the same as the character''s limitation on animal size.','Forma selvagem de planta.',1,0,0,0),
(164,'Poliglota','poliglota','Épico','ÉPI','<INT>25|',NULL,'Prerequisites: Int 25, Speak Language (five languages).
Benefit: The character can speak all languages. If the character is literate, he or she can also read and write all languages (not including magical script).','Fala todos os idiomas.',1,0,0,0),
(165,'Duro de Matar','duro de matar','Geral','GER','<TAL>241|',NULL,'Prerequisite: Endurance.
Benefit: When reduced to between -1 and -9 hit points, you automatically become stable. You don''t have to roll d% to see if you lose 1 hit point each round.
When reduced to negative hit points, you may choose to act as if you were disabled, rather than dying. You must make this decision as soon as you are reduced to negative hit points (even if it isn''t your turn). If you do not choose to act as if you were disabled, you immediately fall unconscious.
When using this feat, you can take either a single move or standard action each turn, but not both, and you cannot take a full round action. You can take a move action without further injuring yourself, but if you perform any standard action (or any other action deemed as strenuous, including some free actions, such as casting a quickened spell) you take 1 point of damage after completing the act. If you reach -10 hit points, you immediately die.
Normal: A character without this feat who is reduced to between -1 and -9 hit points is unconscious and dying.','Permanece consciente entre -1 e -9 pontos de vida.',1,0,0,0),
(166,'Aura de Energia Positiva','aura de energia positiva','Épico','ÉPI','<CAR>25|',NULL,'Prerequisites: Cha 25, ability to turn undead, ability to cast dispel evil.
Benefit: Every undead creature that comes within 15 feet of the character is automatically affected as if the character had turned it. This doesn''t cost a turning attempt, and the character doesn''t have to roll turning damage (it automatically affects all undead in a 15-foot burst), but it only turns undead with Hit Dice equal to or less than the character''s effective cleric level minus 10 (and automatically destroys undead with Hit Dice equal to or less than the character''s effective cleric level minus 20). Just as with normal turning, the character can''t affect undead that have total cover relative to him or her.','Mortos-vivos a até 4,5 m são expulsos automaticamente.',1,0,0,0),
(170,'Encontrão Aprimorado','encontrao aprimorado','Guerreiro','GUE','<TAL>78|<FOR>13|',NULL,'Prerequisites: Str 13, Power Attack.
Benefit: When you perform a bull rush you do not provoke an attack of opportunity from the defender. You also gain a +4 bonus on the opposed Strength check you make to push back the defender.
Special: A fighter may select Improved Bull Rush as one of his fighter bonus feats.','Encontrão sem ataque de oportunidade; +4 no teste.',1,1,0,0),
(171,'Conhecimento de Poderes','conhecimento de poderes','Psiônico Épico','PSI','<NV>21|',NULL,'You add two additional powers to your list of powers known.
Prerequisites: Character level 21st, ability to manifest powers of the normal maximum power level in at least one psionic class.
Benefit: You learn two new powers of any level up to the highest level of power you can manifest. The powers you select must be on your class list or the list for your discipline.
Special: You can gain this feat multiple times. Each time, you learn two new powers at any level up to the highest level of power you can manifest.','Aprende dois poderes a mais.',1,0,0,0),
(172,'Poder do Psicocristal','poder do psicocristal','Psiônico Épico','PSI','<NV>21|',NULL,'Your psicrystal can manifest a power.
Prerequisites: Character level 21st, Intelligence 25 or Charisma 25 (depending on which is your key ability score for manifesting).
Benefit: Choose one power you know of 8th level or lower. Your psicrystal can now manifest this power once per day at your manifester level (the psicrystal gains sufficient power points to manifest the power once). You cannot bestow a power upon your psicrystal if the power normally has any experience point cost.
Special: You can gain this feat multiple times. Each time you take the feat, you can give your psicrystal knowledge of a new power (and it gains sufficient power points to manifest that power once).
All power points gained by a psicrystal from multiple applications of this feat go into its reserve and can be used to manifest the powers it knows as you desire.','O psicristal manifesta um poder seu uma vez por dia.',1,0,0,0),
(173,'Agarrar Aprimorado','agarrar aprimorado','Guerreiro','GUE','<TAL>269|<DES>13|',NULL,'Prerequisites: Dex 13, Improved Unarmed Strike.
Benefit: You do not provoke an attack of opportunity when you make a touch attack to start a grapple. You also gain a +4 bonus on all grapple checks, regardless of whether you started the grapple.
Normal: Without this feat, you provoke an attack of opportunity when you make a touch attack to start a grapple.
Special: A fighter may select Improved Grapple as one of his fighter bonus feats.
A monk may select Improved Grapple as a bonus feat at 1st level, even if she does not meet the prerequisites.','Agarrar sem ataque de oportunidade; +4 nos testes de agarrar.',1,1,0,1),
(174,'Inspiração à Distância','inspiracao a distancia','Épico','ÉPI','<PRC>5[25]|',NULL,'Prerequisite: Bardic music class feature, Perform 25 ranks
Benefit: Double the range of any bardic music ability that has a range. (If the creature must hear the bard to be affected by the ability, that requirement doesn''t change regardless of any extended range the bard''s ability may have.)
Special: A character can gain this feat multiple times. Its effects stack. Remember that two doublings equals a tripling, and so forth.','Dobra o alcance da música de bardo.',1,0,0,0),
(175,'Inspiração Rápida','inspiracao rapida','Épico','ÉPI','<PRC>5[25]|',NULL,'Prerequisite: Perform 25 ranks, bardic music class feature.
Benefit: The character can use any of his or her bardic music inspiration abilities as a standard action. The inspiration takes effect immediately after the character concludes the action.','Usa a inspiração da música de bardo como ação padrão.',1,0,0,0),
(176,'Contramúsica Reativa','contramusica reativa','Épico','ÉPI','<TAL>229|<PRC>5[30]|',NULL,'Prerequisite: Combat Reflexes, Perform 30 ranks, bardic music class feature.
Benefit: The character can begin a countersong at any time, even when it isn''t his or her turn (much like a wizard who has readied a counterspell action), though the character doesn''t have to ready an action to do so. The character can''t use Reactive Countersong at the same time he or she isusing another bardic music ability (though the character could stop the other bardic music ability to begin Reactive Countersong if so desired).
Normal: Without this feat, a character can only use counter-song on his or her turn.','Começa a contracanção a qualquer momento.',1,0,0,0),
(177,'Refletir Flechas','refletir flechas','Épico','ÉPI','<TAL>237,269|<DES>25|',NULL,'Prerequisites: Dex 25, Deflect Arrows, Improved Unarmed Strike.
Benefit: When the character deflects an arrow or other ranged attack, the attack is reflected back upon the attacker at the character''s base ranged attack bonus.','Flechas desviadas voltam contra o atacante.',1,0,0,0),
(178,'Especialização em Arma','especializacao em arma','Guerreiro','GUE',NULL,NULL,'Choose one type of weapon for which you have already selected the Weapon Focus feat. You can also choose unarmed strike or grapple as your weapon for purposes of this feat. You deal extra damage when using this weapon.
Prerequisites: Proficiency with selected weapon, Weapon Focus with selected weapon, fighter level 4th.
Benefit: You gain a +2 bonus on all damage rolls you make using the selected weapon.
Special: You can gain this feat multiple times. Its effects do not stack. Each time you take the feat, it applies to a new type of weapon.
A fighter may select Weapon Specialization as one of his fighter bonus feats.','+2 de dano com a arma escolhida.',1,1,0,0),
(179,'Golpe Justo','golpe justo','Épico','ÉPI','<TAL>269,158|<SAB>19|',NULL,'Prerequisites: Wis 19, Improved Unarmed Strike, Stunning Fist, any lawful alignment.
Benefit: The character''s unarmed strike is treated as an axiomatic weapon (it is lawfully aligned and deals an extra 2d6 points of damage against creatures of chaotic alignment). This ability doesn''t stack with similar abilities.','O ataque desarmado é axiomático.',1,0,0,0),
(180,'Fúria Devastadora','furia devastadora','Épico','ÉPI','<TAL>373,78|<FOR>25|',NULL,'Prerequisites: Str 25, Improved Sunder, Power Attack, rage 5/day.
Benefit: While in a rage, the character ignores the hardness of any object he or she strikes. Also, double the character''s Strength bonus for the purposes of any Strength check made to break an object with sudden force rather than by dealing normal damage (including bursting bindings, such as ropes or manacles).','Em fúria, ignora a dureza dos objetos.',1,0,0,0),
(181,'Escrever Pergaminho Épico','escrever pergaminho epico','Criação de Item Épico','CRI','<TAL>297|<PRC>10[24],33[24]|',NULL,'Prerequisites: Scribe Scroll, Knowledge (arcana) 24 ranks, Spellcraft 24 ranks.
Benefit: The character can scribe scrolls that exceed the normal limits for such items. Even this feat does not allow the character to scribe a scroll with an epic spell.','Cria pergaminhos épicos.',1,0,0,0),
(182,'Autocamuflagem','autocamuflagem','Épico','ÉPI','<DES>30|<PRC>29[30],2[30]|',NULL,'Prerequisites: Dex 30, Hide 30 ranks, Tumble 30 ranks, improved evasion.
Benefit: Attacks against the character have a 10% miss chance, similar to the effect of concealment. The character loses this benefit whenever he or she would lose his or her Dexterity bonus to AC.
Special: This feat may be taken multiple times. Each time it is taken, the miss chance increases by 10% to a maximum of 50% after it has been taken five times.','Ataques contra você têm 10% de chance de falha.',1,0,0,0),
(183,'Golpe Despedaçador','golpe despedacador','Épico','ÉPI','<TAL>74,319|<PRC>9[25]|',NULL,'Prerequisites: Epic Weapon Focus (unarmed strike), Weapon Focus (unarmed strike), Concentration 25 ranks, ki strike (adamantine).
Benefit: When using an unarmed strike to attempt to break an object with sudden force (rather than by dealing normal damage), make a Concentration check rather than a Strength check. The break DC remains the same. Using Shattering Strike is a full-round action that incurs attacks of opportunity. The character can''t use Shattering Strike to escape bonds (unless he or she is so bound as to allow the character to make an unarmed strike against his or her bindings).','Usa Concentração no lugar de Força para quebrar objetos com golpes desarmados.',1,0,0,0),
(184,'Esquiva','esquiva','Guerreiro','GUE','<DES>13|',NULL,'Prerequisite: Dex 13.
Benefit: During your action, you designate an opponent and receive a +1 dodge bonus to Armor Class against attacks from that opponent. You can select a new opponent on any action.
A condition that makes you lose your Dexterity bonus to Armor Class (if any) also makes you lose dodge bonuses. Also, dodge bonuses stack with each other, unlike most other types of bonuses.
Special: A fighter may select Dodge as one of his fighter bonus feats.','+1 de esquiva na CA contra um oponente escolhido.',1,1,0,0),
(186,'Ataque Furtivo de Oportunidade','ataque furtivo de oportunidade','Épico','ÉPI',NULL,NULL,'Prerequisites: Sneak attack +8d6, opportunist class feature.
Benefit: Any attack of opportunity the character makes is considered a sneak attack.','Ataques de oportunidade contam como ataques furtivos.',1,0,0,0),
(187,'Golpe Espectral','golpe espectral','Épico','ÉPI','<SAB>19|',NULL,'Prerequisites: Wis 19, ability to turn or rebuke undead.
Benefit: The character''s attacks deal damage normally against incorporeal creatures.
Normal: Without this feat, even attacks that can damage an incorporeal creature have a 50% chance to deal no damage.','Causa dano normal a criaturas incorpóreas.',1,0,0,0),
(188,'Conhecimento de Magias','conhecimento de magias','Épico','ÉPI',NULL,NULL,'Prerequisite: Ability to cast spells of the maximum normal spell level of an arcane spellcasting class.
Benefit: The character learns two new arcane spells of any level up to the maximum level he or she can cast. This feat does not grant any additional spell slots.
Special: A character can gain this feat multiple times.','Aprende duas magias arcanas novas.',1,0,0,0),
(189,'Oportunidade Mágica','oportunidade magica','Épico','ÉPI','<TAL>227,229,292|<PRC>33[25]|',NULL,'Prerequisites: Combat Casting, Combat Reflexes, Quicken Spell, Spellcraft 25 ranks.
Benefit: Whenever the character is allowed an attack of opportunity, he or she may cast (and attack with) a touch spell as the character''s attack of opportunity. This incurs attacks of opportunity just as if the character had cast the spell normally.
Normal: Without this feat, a character can only make a melee attack as an attack of opportunity.','Conjura uma magia de toque como ataque de oportunidade.',1,0,0,0),
(190,'Magia Clandestina','magia clandestina','Épico','ÉPI','<PRC>33[24]|',NULL,'Prerequisites: Spellcraft 24 ranks, caster level 12th.
Benefit: Choose a spell-like ability the character knows, or a spell the character cam cast. The character is attuned to the magic he or she chooses. If another spellcaster within 300 feet of the character uses this magic, the character also immediately gains the magic''s effect as if it had been used on the character by the same caster. The character must have direct line of effect to the spellcaster in order to gain the benefit of the attuned magic (though the character does not have to know the spellcaster is present, and he or she can be flat-footed). The magic''s duration, effect, and other specifics are determined by its original caster''s level.
Special: A character can gain this feat multiple times. Its effects do not stack. Each time a character takes the feat, it applies to a different spell or spell-like ability.','Sabe quando alguém por perto usa a magia escolhida.',1,0,0,0),
(191,'Perseguidor de Conjuradores','perseguidor de conjuradores','Épico','ÉPI','<TAL>229|',NULL,'Prerequisite: Combat Reflexes.
Benefit: Any spellcaster the character threatens in melee provokes an attack of opportunity if he or she tries to cast defensively. The character gets a +4 bonus on this attack roll.','Conjuradores que você ameaça provocam ataques de oportunidade ao conjurar na defensiva.',1,0,0,0),
(193,'Acesso Espontâneo a Domínio','acesso espontaneo a dominio','Épico','ÉPI','<SAB>25|<PRC>33[30]|',NULL,'Prerequisites: Wis 25, Spellcraft 30 ranks, ability to cast 9th-level divine spells.
Benefit: Select a domain the character has access to. The character may spontaneously convert any prepared cleric spell (except a domain spell) into a domain spell of the same level in the selected domain, just as a cleric channels energy to convert spells into cure spells.
Special: A character can gain this feat multiple times. Each time a character takes the feat, it applies to a different domain.','Troca magias preparadas por magias do domínio escolhido.',1,0,0,0),
(194,'Familiar Aprimorado','familiar aprimorado','Geral','GER',NULL,NULL,'This feat allows spellcasters to acquire a new familiar from a nonstandard list, but only when they could normally acquire a new familiar.
Prerequisites: Ability to acquire a new familiar, compatible alignment, sufficiently high level (see below).
Benefit: When choosing a familiar, the creatures listed below are also available to the spellcaster. The spellcaster may choose a familiar with an alignment up to one step away on each of the alignment axes (lawful through chaotic, good through evil).
Familiar | Alignment | Arcane Spellcaster Level
Shocker lizard | Neutral | 5th
Stirge | Neutral | 5th
Formian worker | Lawful neutral | 7th
Imp | Lawful evil | 7th
Pseudodragon | Neutral good | 7th
Quasit | Chaotic evil | 7th
Improved familiars otherwise use the rules for regular familiars, with two exceptions: If the creature''s type is something other than animal, its type does not change; and improved familiars do not gain the ability to speak with other creatures of their kind (although many of them already have the ability to communicate).
The list in the table above presents only a few possible improved familiars. Almost any creature of the same general size and power as those on the list makes a suitable familiar. Nor is the master''s alignment the only possible categorization. For instance, improved familiars could be assigned by the master''s creature type or subtype, as shown below.
Familiar | Type/Subtype | Arcane Spellcaster Level
Celestial hawk1 | Good | 3rd
Fiendish Tiny viper snake2 | Evil | 3rd
Air elemental, Small | Air | 5th
Earth elemental, Small | Earth | 5th
Fire elemental, Small | Fire | 5th
Shocker lizard | Electricity | 5th
Water elemental, Small | Water | 5th
Homunculus3 | Undead | 7th
Ice mephit | Cold | 7th
1 Or other celestial animal from the standard familiar list.
2 Or other fiendish animal from the standard familiar list.
3 The master must first create the homunculus, substituting ichor or another part of the master''s body for blood if necessary.','Permite familiares mais poderosos.',1,0,0,0),
(195,'Magia Espontânea','magia espontanea','Épico','ÉPI','<PRC>33[25]|',NULL,'Prerequisite: Spellcraft 25 ranks, ability to cast the maximum normal spell level of at least one spell-casting class.
Benefit: Select a spell the character can cast. The character may spontaneously convert any prepared spell of the selected spell''s level into the selected spell, just as a cleric channels energy to convert spells into cure spells.
Special: A character can gain this feat multiple times. Each time he or she takes the feat, it applies to a different spell.','Troca magias preparadas pela magia escolhida.',1,0,0,0),
(196,'Tempestade de Arremessos','tempestade de arremessos','Épico','ÉPI','<TAL>290,291,388|<DES>23|',NULL,'Prerequisite: Dex 23, Point Blank Shot, Quick Draw, Rapid Shot.
Benefit: As a full-round action, the character may throw a light weapon at his or her full base attack bonus at each opponent within 30 feet. All light weapons thrown need not be the same type.','Arremessa uma arma leve em cada oponente a até 9 m.',1,0,0,0),
(197,'Pau pra Toda Obra','pau pra toda obra','Geral','GER',NULL,NULL,'Prerequisite: You must be at least 6th level.
Benefit: You can use any skill untrained, even those that normally require training.','Usa qualquer perícia sem treinamento.',1,0,0,0),
(198,'Iniciativa Superior','iniciativa superior','Épico','ÉPI','<TAL>265|',NULL,'Prerequisite: Improved Initiative.
Benefit: The character gets a +8 bonus on initiative checks. This bonus overlaps (does not stack with) the bonus from Improved Initiative.','+8 em Iniciativa.',1,0,0,0),
(199,'Enxame de Flechas','enxame de flechas','Épico','ÉPI','<TAL>290,388,319|<DES>23|',NULL,'Prerequisites: Dex 23, Point Blank Shot, Rapid Shot, Weapon Focus (type of bow used).
Benefit: As a full-round action, the character may fire an arrow at his or her full base attack bonus at each opponent within 30 feet.','Dispara uma flecha em cada oponente a até 9 m.',1,0,0,0),
(200,'Fúria Aterrorizante','furia aterrorizante','Épico','ÉPI','<PRC>34[25]|',NULL,'Prerequisites: Intimidate 25 ranks, rage 5/day
Benefit: While you are raging, any enemy that views you must make a Will save opposed by your Intimidate check of become panicked (if it have HD less than your character level) or shaken (if it has HD equal to or up to twice your character level) for 4d6 rounds. An enemy with Hit Dice greater than twice your character level is not affected by this feat.','Em fúria, amedronta os inimigos que o veem.',1,0,0,0),
(201,'Magia Tenaz','magia tenaz','Épico','ÉPI','<PRC>33[15]|',NULL,'Prerequisites: Spellcraft 15 ranks.
Benefit: Choose one spell the character knows or spell-like ability the character possesses. Whenever the chosen form of magic would otherwise end due to a dispel effect, the magic is instead only suppressed for 1d4 rounds. The magic still ends when its duration expires, but the suppressed rounds do not count against its duration. The character can dismiss his or her own spell or spell-like ability (if dismissible) or dispel his or her own tenacious magic normally.
Special: A character can gain this feat multiple times. Each time he or she takes the feat, it applies to a different spell or spell-like ability.','A magia escolhida resiste a ser dissipada.',1,0,0,0),
(202,'Fúria Trovejante','furia trovejante','Épico','ÉPI','<FOR>25|',NULL,'Prerequisites: Str 25, rage 5/day.
Benefit: Any weapon the character wields while in a rage is treated as a thundering weapon. The DC of the Fortitude save to resist deafness is equal to 10 + 1/2 the character''s level. This ability does not stack with similar abilities.','Em fúria, as armas são trovejantes.',1,0,0,0),
(203,'Sentir Armadilhas Épico','sentir armadilhas epico','Épico','ÉPI','<PRC>42[25],36[25]|',NULL,'Prerequisites: Search 25 ranks, Spot 25 ranks, trapfinding class ability.
Benefit: If the character passes within 5 feet of a trap, he or she is entitled to a Search check to notice it as if the character was actively looking for it.','Faz um teste de Procurar ao passar a até 1,5 m de uma armadilha.',1,0,0,0),
(204,'Dilacerar com Duas Armas','dilacerar com duas armas','Épico','ÉPI','<TAL>116,115|<DES>15|<BBA>9|',NULL,'Prerequisites: Dex 15, base attack bonus +9, Improved Two-Weapon Fighting, Two-Weapon Fighting.
Benefit: If the character hits an opponent with a weapon in each hand in the same round, he or she may automatically rend the opponent. This deals additional damage equal to the base damage of the smaller weapon plus 1 1/2 times the character''s Strength modifier. Base weapon damage includes an enhancement bonus on damage, if any. The character can only rend once per round, regardless of how many successful attacks he or she makes.','Dilacera o oponente ao acertá-lo com uma arma em cada mão.',1,0,0,0),
(205,'Precisão Sobrenatural','precisao sobrenatural','Épico','ÉPI','<TAL>290,393,266|<DES>21|<BBA>11|<PRC>36[20]|',NULL,'Prerequisites: Dex 21, base attack bonus +11, Point Blank Shot, Precise Shot, Improved Precise Shot, Spot 20 ranks.
Benefit: The character''s ranged attacks ignore the miss chance granted to targets by total concealment. The character must aim his or her attacks at the correct square to gain advantage of this feat.
Normal: Without this feat, characters suffer a 50% miss chance when making a ranged attack against a target with total concealment.
Special: A character with at least 11 levels of ranger can qualify for this feat even if he or she does not have the prerequisites for it, but can only use it when wearing light or no armor.','Ataques à distância ignoram a chance de falha da camuflagem total.',1,0,0,0),
(206,'Domínio dos Mortos-Vivos','dominio dos mortos-vivos','Divino Épico','DIV','<CAR>21|',NULL,'Prerequisites: Cha 21, ability to rebuke or command undead.
Benefit: The character may command up to ten times his or her level in HD of undead.','Comanda até dez vezes o seu nível em DV de mortos-vivos.',1,0,0,0),
(207,'Acuidade com Arma','acuidade com arma','Guerreiro','GUE','<BBA>1|',NULL,'Prerequisite: Base attack bonus +1.
Benefit: With a light weapon, rapier, whip, or spiked chain made for a creature of your size category, you may use your Dexterity modifier instead of your Strength modifier on attack rolls. If you carry a shield, its armor check penalty applies to your attack rolls.
Special: A fighter may select Weapon Finesse as one of his fighter bonus feats.
Natural weapons are always considered light weapons.','Usa Destreza em vez de Força no ataque com armas leves.',1,1,0,0),
(209,'Golpe Profano','golpe profano','Épico','ÉPI',NULL,NULL,'Prerequisites: Smite good class feature, any evil alignment.
Benefit: Any weapon the character wields is treated as an unholy weapon (it is evil-aligned and deals an extra 2d6 points of damage against creatures of good alignment). This ability doesn''t stack with similar abilities. If the weapon already has an alignment, this feat has no effect on the weapon.','As armas são profanas.',1,0,0,0),
(210,'Golpe Vorpal','golpe vorpal','Épico','ÉPI','<TAL>263,269,133,158|<FOR>25|<SAB>25|',NULL,'Prerequisites: Str 25, Wis 25, Improved Critical (unarmed strike), Improved Unarmed Strike, Keen Strike, Stunning Fist, ki strike (adamantine).
Benefit: The character''s unarmed strike is considered to be a slashing vorpal weapon. (At the character''s option, any unarmed strike can do bludgeoning damage instead, but it loses the vorpal quality.) This ability doesn''t stack with similar abilities','O ataque desarmado é uma arma vorpal.',1,0,0,0),
(211,'Expandir Aura de Coragem','expandir aura de coragem','Épico','ÉPI','<CAR>25|',NULL,'Prerequisite: Cha 25, aura of courage class ability.
Benefit: The character''s aura of courage extends to all allies within 100 feet of the character.','A aura de coragem alcança aliados a até 30 m.',1,0,0,0),
(212,'Expandir Aura de Desespero','expandir aura de desespero','Épico','ÉPI','<CAR>25|',NULL,'Prerequisite: Cha 25, aura of despair class ability.
Benefit: The character''s aura of despair extends to all allies within 100 feet of the character.','A aura de desespero alcança inimigos a até 30 m.',1,0,0,0),
(214,'Zona de Animação','zona de animacao','Divino Épico','DIV','<TAL>206|<CAR>25|',NULL,'Prerequisite: Cha 25, Undead Mastery, ability to rebuke or command undead.
Benefit: The character can use a rebuke or command undead attempt to animate corpses within range of his or her rebuke or command attempt. The character animates a total number of HD of undead equal to the number of undead that would be commanded by the character''s result (though the character can''t animate more undead than there are available corpses within range). The character can''t animate more undead with any single attempt than the maximum number he or she can command (including any undead already under his or her command). These undead are automatically under the character''s command, though his or her normal limit of commanded undead still applies. If the corpses are relatively fresh, the animated undead are zombies. Otherwise, they are skeletons.
These feats are not epic feats, so they may be selected by character any time he or she could select a new feat.','Gasta uma tentativa de fascinar para animar cadáveres.',1,0,0,0),
(215,'Ataque em Voo Aprimorado','ataque em voo aprimorado','Geral','GER','<TAL>184,326,283|',NULL,'Prerequisite: Fly speed, Dodge, Flyby Attack, Mobility.
Benefit: If the standard action taken by a creature during a round in which it uses Flyby Attack is a melee attack, the creature provokes no attacks of opportunity from moving out of squares threatened by its target.
Normal: Without this feat, a creature making an attack as part of a Flyby Attack maneuver provokes attacks of opportunity as normal from moving out of squares threatened by its target.','Ataque em Voo sem provocar ataques de oportunidade.',1,0,0,0),
(216,'Combater com Múltiplas Armas Aprimorado','combater com multiplas armas aprimorado','Geral','GER','<TAL>330|<DES>15|<BBA>9|',NULL,'Prerequisites: Dex 15, three or more arms, Multiweapon Fighting, base attack bonus +9.
Benefit: In addition to the single extra attack a creature gets with each extra weapon from Multiweapon Fighting, it gets a second attack with each extra weapon, albeit at a -5 penalty.
Normal: With only Multiweapon Fighting, a creater can only get a single attack with each extra weapon.
Special: This feat replaces the Improved Two-Weapon Fighting feat for creatures with more than two arms.','Segundo ataque com cada mão extra, a -5.',1,0,0,0),
(217,'Acrobático','acrobatico','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Jump checks and Tumble checks.','+2 em Saltar e Acrobacia.',1,0,0,0),
(218,'Ágil','agil','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Balance checks and Escape Artist checks.','+2 em Equilíbrio e Arte da Fuga.',1,0,0,0),
(219,'Afinidade com Animais','afinidade com animais','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Handle Animal checks and Ride checks.','+2 em Adestrar Animais e Cavalgar.',1,0,0,0),
(220,'Usar Armadura (Pesada)','usar armadura (pesada)','Geral','GER',NULL,NULL,'Prerequisites: Armor Proficiency (light), Armor Proficiency (medium).
Benefit: See Armor Proficiency (light).
Normal: See Armor Proficiency (light).
Special: Fighters, paladins, and clerics automatically have Armor Proficiency (heavy) as a bonus feat. They need not select it.','Sem penalidade de ataque ao usar armadura pesada.',1,0,0,0),
(221,'Usar Armadura (Leve)','usar armadura (leve)','Geral','GER',NULL,NULL,'Benefit: When you wear a type of armor with which you are proficient, the armor check penalty for that armor applies only to Balance, Climb, Escape Artist, Hide, Jump, Move Silently, Sleight of Hand, and Tumble checks.
Normal: A character who is wearing armor with which she is not proficient applies its armor check penalty to attack rolls and to all skill checks that involve moving, including Ride.
Special: All characters except wizards, sorcerers, and monks automatically have Armor Proficiency (light) as a bonus feat. They need not select it.','Sem penalidade de ataque ao usar armadura leve.',1,0,0,0),
(222,'Usar Armadura (Média)','usar armadura (media)','Geral','GER',NULL,NULL,'Prerequisite: Armor Proficiency (light).
Benefit: See Armor Proficiency (light).
Normal: See Armor Proficiency (light).
Special: Fighters, barbarians, paladins, clerics, druids, and bards automatically have Armor Proficiency (medium) as a bonus feat. They need not select it.','Sem penalidade de ataque ao usar armadura média.',1,0,0,0),
(223,'Atlético','atletico','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Climb checks and Swim checks.','+2 em Escalar e Natação.',1,0,0,0),
(224,'Lutar às Cegas','lutar as cegas','Guerreiro','GUE',NULL,NULL,'Benefit: In melee, every time you miss because of concealment, you can reroll your miss chance percentile roll one time to see if you actually hit.
An invisible attacker gets no advantages related to hitting you in melee. That is, you don''t lose your Dexterity bonus to Armor Class, and the attacker doesn''t get the usual +2 bonus for being invisible. The invisible attacker''s bonuses do still apply for ranged attacks, however.
You take only half the usual penalty to speed for being unable to see. Darkness and poor visibility in general reduces your speed to three-quarters normal, instead of one-half.
Normal: Regular attack roll modifiers for invisible attackers trying to hit you apply, and you lose your Dexterity bonus to AC. The speed reduction for darkness and poor visibility also applies.
Special: The Blind-Fight feat is of no use against a character who is the subject of a blink spell.
A fighter may select Blind-Fight as one of his fighter bonus feats.','Rola novamente a chance de falha por camuflagem; menos penalidades contra invisíveis.',1,1,0,0),
(225,'Preparar Poção','preparar pocao','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 3rd.
Benefit: You can create a potion of any 3rd-level or lower spell that you know and that targets one or more creatures. Brewing a potion takes one day. When you create a potion, you set the caster level, which must be sufficient to cast the spell in question and no higher than your own level. The base price of a potion is its spell level x ?its caster level x 50 gp. To brew a potion, you must spend 1/25 of this base price in XP and use up raw materials costing one half this base price.
When you create a potion, you make any choices that you would normally make when casting the spell. Whoever drinks the potion is the target of the spell.
Any potion that stores a spell with a costly material component or an XP cost also carries a commensurate cost. In addition to the costs derived from the base price, you must expend the material component or pay the XP when creating the potion.','Cria poções de magias de até 3º nível.',1,0,1,0),
(226,'Trespassar','trespassar','Guerreiro','GUE','<TAL>78|<FOR>13|',NULL,'Prerequisites: Str 13, Power Attack.
Benefit: If you deal a creature enough damage to make it drop (typically by dropping it to below 0 hit points or killing it), you get an immediate, extra melee attack against another creature within reach. You cannot take a 5-foot step before making this extra attack. The extra attack is with the same weapon and at the same bonus as the attack that dropped the previous creature. You can use this ability once per round.
Special: A fighter may select Cleave as one of his fighter bonus feats.','Ataque extra corpo a corpo após derrubar um oponente.',1,1,0,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,PRE_REQUISITOS,BENEFICIOS,DESCRICAO,RESUMO,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE) VALUES
(227,'Conjurar em Combate','conjurar em combate','Geral','GER',NULL,NULL,'Benefit: You get a +4 bonus on Concentration checks made to cast a spell or use a spell-like ability while on the defensive or while you are grappling or pinned.','+4 em Concentração para conjurar na defensiva ou agarrado.',1,0,0,0),
(228,'Especialização em Combate','especializacao em combate','Guerreiro','GUE','<INT>13|',NULL,'Prerequisite: Int 13.
Benefit: When you use the attack action or the full attack action in melee, you can take a penalty of as much as -5 on your attack roll and add the same number (+5 or less) as a dodge bonus to your Armor Class. This number may not exceed your base attack bonus. The changes to attack rolls and Armor Class last until your next action.
Normal: A character without the Combat Expertise feat can fight defensively while using the attack or full attack action to take a -4 penalty on attack rolls and gain a +2 dodge bonus to Armor Class.
Special: A fighter may select Combat Expertise as one of his fighter bonus feats.','Troca até -5 de ataque por bônus de esquiva na CA.',1,1,0,0),
(229,'Reflexos de Combate','reflexos de combate','Guerreiro','GUE',NULL,NULL,'Benefit: You may make a number of additional attacks of opportunity equal to your Dexterity bonus.
With this feat, you may also make attacks of opportunity while flat-footed.
Normal: A character without this feat can make only one attack of opportunity per round and can''t make attacks of opportunity while flat-footed.
Special: The Combat Reflexes feat does not allow a rogue to use her opportunist ability more than once per round.
A fighter may select Combat Reflexes as one of his fighter bonus feats.
A monk may select Combat Reflexes as a bonus feat at 2nd level.','Ataques de oportunidade adicionais (modificador de Destreza).',1,1,0,2),
(230,'Criar Armas e Armaduras Mágicas','criar armas e armaduras magicas','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 5th.
Benefit: You can create any magic weapon, armor, or shield whose prerequisites you meet. Enhancing a weapon, suit of armor, or shield takes one day for each 1,000 gp in the price of its magical features. To enhance a weapon, suit of armor, or shield, you must spend 1/25 of its features'' total price in XP and use up raw materials costing one-half of this total price.
The weapon, armor, or shield to be enhanced must be a masterwork item that you provide. Its cost is not included in the above cost.
You can also mend a broken magic weapon, suit of armor, or shield if it is one that you could make. Doing so costs half the XP, half the raw materials, and half the time it would take to craft that item in the first place.','Cria armas, armaduras e escudos mágicos.',1,0,1,0),
(231,'Criar Bastão','criar bastao','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 9th.
Benefit: You can create any rod whose prerequisites you meet. Crafting a rod takes one day for each 1,000 gp in its base price. To craft a rod, you must spend 1/25 of its base price in XP and use up raw materials costing one-half of its base price.
Some rods incur extra costs in material components or XP, as noted in their descriptions. These costs are in addition to those derived from the rod''s base price.','Cria bastões mágicos.',1,0,1,0),
(232,'Criar Cajado','criar cajado','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 12th.
Benefit: You can create any staff whose prerequisites you meet.
Crafting a staff takes one day for each 1,000 gp in its base price. To craft a staff, you must spend 1/25 of its base price in XP and use up raw materials costing one-half of its base price. A newly created staff has 50 charges.
Some staffs incur extra costs in material components or XP, as noted in their descriptions. These costs are in addition to those derived from the staff''s base price.','Cria cajados mágicos.',1,0,1,0),
(233,'Criar Varinha','criar varinha','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 5th.
Benefit: You can create a wand of any 4th-level or lower spell that you know. Crafting a wand takes one day for each 1,000 gp in its base price. The base price of a wand is its caster level x ?the spell level x 750 gp. To craft a wand, you must spend 1/25 of this base price in XP and use up raw materials costing one-half of this base price. A newly created wand has 50 charges.
Any wand that stores a spell with a costly material component or an XP cost also carries a commensurate cost. In addition to the cost derived from the base price, you must expend fifty copies of the material component or pay fifty times the XP cost.','Cria varinhas de magias de até 4º nível.',1,0,1,0),
(234,'Criar Item Maravilhoso','criar item maravilhoso','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 3rd.
Benefit: You can create any wondrous item whose prerequisites you meet. Enchanting a wondrous item takes one day for each 1,000 gp in its price. To enchant a wondrous item, you must spend 1/25 of the item''s price in XP and use up raw materials costing half of this price.
You can also mend a broken wondrous item if it is one that you could make. Doing so costs half the XP, half the raw materials, and half the time it would take to craft that item in the first place.
Some wondrous items incur extra costs in material components or XP, as noted in their descriptions. These costs are in addition to those derived from the item''s base price. You must pay such a cost to create an item or to mend a broken one.','Cria itens maravilhosos.',1,0,1,0),
(236,'Enganador','enganador','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Disguise checks and Forgery checks.','+2 em Disfarce e Falsificação.',1,0,0,0),
(237,'Desviar Objetos','desviar objetos','Guerreiro','GUE','<TAL>269|<DES>13|',NULL,'Prerequisites: Dex 13, Improved Unarmed Strike.
Benefit: You must have at least one hand free (holding nothing) to use this feat. Once per round when you would normally be hit with a ranged weapon, you may deflect it so that you take no damage from it. You must be aware of the attack and not flat-footed.
Attempting to deflect a ranged weapon doesn''t count as an action. Unusually massive ranged weapons and ranged attacks generated by spell effects can''t be deflected.
Special: A monk may select Deflect Arrows as a bonus feat at 2nd level, even if she does not meet the prerequisites.
A fighter may select Deflect Arrows as one of his fighter bonus feats.','Desvia um ataque à distância por rodada.',1,1,0,2),
(238,'Mãos Leves','maos leves','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Sleight of Hand checks and Use Rope checks.','+2 em Prestidigitação e Usar Cordas.',1,0,0,0),
(239,'Diligente','diligente','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Appraise checks and Decipher Script checks.','+2 em Avaliação e Decifrar Escrita.',1,0,0,0),
(240,'Potencializar Magia','potencializar magia','Metamágico','MET',NULL,NULL,'Benefit: All variable, numeric effects of an empowered spell are increased by one-half.
Saving throws and opposed rolls are not affected, nor are spells without random variables. An empowered spell uses up a spell slot two levels higher than the spell''s actual level.','Efeitos numéricos variáveis da magia aumentam em metade; +2 níveis.',1,0,1,0),
(241,'Tolerância','tolerancia','Geral','GER',NULL,NULL,'Benefit: You gain a +4 bonus on the following checks and saves: Swim checks made to resist nonlethal damage, Constitution checks made to continue running, Constitution checks made to avoid nonlethal damage from a forced march, Constitution checks made to hold your breath, Constitution checks made to avoid nonlethal damage from starvation or thirst, Fortitude saves made to avoid nonlethal damage from hot or cold environments, and Fortitude saves made to resist damage from suffocation. Also, you may sleep in light or medium armor without becoming fatigued.
Normal: A character without this feat who sleeps in medium or heavier armor is automatically fatigued the next day.
Special: A ranger automatically gains Endurance as a bonus feat at 3rd level. He need not select it.','+4 em testes para resistir a dano não letal e fadiga; dorme de armadura.',1,0,0,0),
(242,'Ampliar Magia','ampliar magia','Metamágico','MET',NULL,NULL,'Benefit: You can alter a spell with a range of close, medium, or long to increase its range by 100%. An enlarged spell with a range of close now has a range of 50 ft. + 5 ft./level, while medium-range spells have a range of 200 ft. + 20 ft./level and long-range spells have a range of 800 ft. + 80 ft./level. An enlarged spell uses up a spell slot one level higher than the spell''s actual level.
Spells whose ranges are not defined by distance, as well as spells whose ranges are not close, medium, or long, do not have increased ranges.','Dobra o alcance da magia; +1 nível.',1,0,1,0),
(243,'Dispensar Componentes Materiais','dispensar componentes materiais','Geral','GER',NULL,NULL,'Benefit: You can cast any spell that has a material component costing 1 gp or less without needing that component. (The casting of the spell still provokes attacks of opportunity as normal.) If the spell requires a material component that costs more than 1 gp, you must have the material component at hand to cast the spell, just as normal.','Conjura sem componentes materiais de até 1 PO.',1,0,0,0),
(244,'Usar Arma Exótica','usar arma exotica','Guerreiro','GUE',NULL,NULL,'Choose a type of exotic weapon. You understand how to use that type of exotic weapon in combat.
Prerequisite: Base attack bonus +1 (plus Str 13 for bastard sword or dwarven waraxe).
Benefit: You make attack rolls with the weapon normally.
Normal: A character who uses a weapon with which he or she is not proficient takes a -4 penalty on attack rolls.
Special: You can gain Exotic Weapon Proficiency multiple times. Each time you take the feat, it applies to a new type of exotic weapon. Proficiency with the bastard sword or the dwarven waraxe has an additional prerequisite of Str 13.
A fighter may select Exotic Weapon Proficiency as one of his fighter bonus feats.','Sem penalidade de ataque com uma arma exótica.',1,1,0,0),
(245,'Estender Magia','estender magia','Metamágico','MET',NULL,NULL,'Benefit: An extended spell lasts twice as long as normal. A spell with a duration of concentration, instantaneous, or permanent is not affected by this feat. An extended spell uses up a spell slot one level higher than the spell''s actual level.','Dobra a duração da magia; +1 nível.',1,0,1,0),
(246,'Expulsão Adicional','expulsao adicional','Geral','GER',NULL,NULL,'Prerequisite: Ability to turn or rebuke creatures.
Benefit: Each time you take this feat, you can use your ability to turn or rebuke creatures four more times per day than normal.
If you have the ability to turn or rebuke more than one kind of creature each of your turning or rebuking abilities gains four additional uses per day.
Normal: Without this feat, a character can typically turn or rebuke undead (or other creatures) a number of times per day equal to 3 + his or her Charisma modifier.
Special: You can gain Extra Turning multiple times. Its effects stack. Each time you take the feat, you can use each of your turning or rebuking abilities four additional times per day.','+4 tentativas diárias de expulsar ou fascinar mortos-vivos.',1,0,0,0),
(247,'Tiro Longo','tiro longo','Guerreiro','GUE','<TAL>290|',NULL,'Prerequisite: Point Blank Shot.
Benefit: When you use a projectile weapon, such as a bow, its range increment increases by one-half (multiply by 1-1/2). When you use a thrown weapon, its range increment is doubled.
Special: A fighter may select Far Shot as one of his fighter bonus feats.','Incremento de distância aumenta em metade (dobra em armas de arremesso).',1,1,0,0),
(248,'Forjar Anel','forjar anel','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 12th.
Benefit: You can create any ring whose prerequisites you meet. Crafting a ring takes one day for each 1,000 gp in its base price. To craft a ring, you must spend 1/25 of its base price in XP and use up raw materials costing one-half of its base price.
You can also mend a broken ring if it is one that you could make. Doing so costs half the XP, half the raw materials, and half the time it would take to forge that ring in the first place.
Some magic rings incur extra costs in material components or XP, as noted in their descriptions. You must pay such a cost to forge such a ring or to mend a broken one.','Cria anéis mágicos.',1,0,1,0),
(249,'Trespassar Aprimorado','trespassar aprimorado','Guerreiro','GUE','<TAL>226,78|<FOR>13|<BBA>4|',NULL,'Prerequisites: Str 13, Cleave, Power Attack, base attack bonus +4.
Benefit: This feat works like Cleave, except that there is no limit to the number of times you can use it per round.
Special: A fighter may select Great Cleave as one of his fighter bonus feats.','Sem limite de ataques extras de Trespassar por rodada.',1,1,0,0),
(250,'Fortitude Maior','fortitude maior','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Fortitude saving throws.','+2 em testes de Fortitude.',1,0,0,0),
(251,'Foco em Magia Maior','foco em magia maior','Geral','GER',NULL,NULL,'Choose a school of magic to which you already have applied the Spell Focus feat.
Benefit: Add +1 to the Difficulty Class for all saving throws against spells from the school of magic you select. This bonus stacks with the bonus from Spell Focus.
Special: You can gain this feat multiple times. Its effects do not stack. Each time you take the feat, it applies to a new school of magic to which you already have applied the Spell Focus feat.','+1 adicional na CD das magias da escola escolhida.',1,0,0,0),
(253,'Investida Montada','investida montada','Guerreiro','GUE','<TAL>285,295|<PRC>8[1]|',NULL,'Prerequisites: Ride 1 rank, Mounted Combat, Ride-by Attack.
Benefit: When mounted and using the charge action, you deal double damage with a melee weapon (or triple damage with a lance).
Special: A fighter may select Spirited Charge as one of his fighter bonus feats.','Dobra o dano de uma investida montada (triplica com lança de montaria).',1,1,0,0),
(257,'Magia Penetrante Maior','magia penetrante maior','Geral','GER','<TAL>310|',NULL,'Prerequisite: Spell Penetration.
Benefit: You get a +2 bonus on caster level checks (1d20 + caster level) made to overcome a creature''s spell resistance. This bonus stacks with the one from Spell Penetration.','+2 adicional nos testes de conjurador contra resistência à magia.',1,0,0,0),
(259,'Foco em Arma Maior','foco em arma maior','Guerreiro','GUE',NULL,NULL,'Choose one type of weapon for which you have already selected Weapon Focus. You can also choose unarmed strike or grapple as your weapon for purposes of this feat.
Prerequisites: Proficiency with selected weapon, Weapon Focus with selected weapon, fighter level 8th.
Benefit: You gain a +1 bonus on all attack rolls you make using the selected weapon. This bonus stacks with other bonuses on attack rolls, including the one from Weapon Focus (see below).
Special: You can gain Greater Weapon Focus multiple times. Its effects do not stack. Each time you take the feat, it applies to a new type of weapon.
A fighter must have Greater Weapon Focus with a given weapon to gain the Greater Weapon Specialization feat for that weapon.
A fighter may select Greater Weapon Focus as one of his fighter bonus feats.','+1 adicional de ataque com a arma escolhida.',1,1,0,0),
(260,'Especialização em Arma Maior','especializacao em arma maior','Guerreiro','GUE',NULL,NULL,'Choose one type of weapon for which you have already selected Weapon Specialization. You can also choose unarmed strike or grapple as your weapon for purposes of this feat.
Prerequisites: Proficiency with selected weapon, Greater Weapon Focus with selected weapon, Weapon Focus with selected weapon, Weapon Specialization with selected weapon, fighter level 12th.
Benefit: You gain a +2 bonus on all damage rolls you make using the selected weapon. This bonus stacks with other bonuses on damage rolls, including the one from Weapon Specialization (see below).
Special: You can gain Greater Weapon Specialization multiple times. Its effects do not stack. Each time you take the feat, it applies to a new type of weapon.
A fighter may select Greater Weapon Specialization as one of his fighter bonus feats.','+2 adicional de dano com a arma escolhida.',1,1,0,0),
(261,'Elevar Magia','elevar magia','Metamágico','MET',NULL,NULL,'Benefit: A heightened spell has a higher spell level than normal (up to a maximum of 9th level). Unlike other metamagic feats, Heighten Spell actually increases the effective level of the spell that it modifies. All effects dependent on spell level (such as saving throw DCs and ability to penetrate a lesser globe of invulnerability) are calculated according to the heightened level. The heightened spell is as difficult to prepare and cast as a spell of its effective level.','Conjura a magia como se fosse de nível maior.',1,0,1,0),
(262,'Contramágica Aprimorada','contramagica aprimorada','Geral','GER',NULL,NULL,'Benefit: When counterspelling, you may use a spell of the same school that is one or more spell levels higher than the target spell.
Normal: Without this feat, you may counter a spell only with the same spell or with a spell specifically designated as countering the target spell.','Contramágica com magia da mesma escola de nível maior.',1,0,0,0),
(263,'Sucesso Decisivo Aprimorado','sucesso decisivo aprimorado','Guerreiro','GUE','<BBA>8|',NULL,'Choose one type of weapon.
Prerequisite: Proficient with weapon, base attack bonus +8.
Benefit: When using the weapon you selected, your threat range is doubled.
Special: You can gain Improved Critical multiple times. The effects do not stack. Each time you take the feat, it applies to a new type of weapon.
This effect doesn''t stack with any other effect that expands the threat range of a weapon.
A fighter may select Improved Critical as one of his fighter bonus feats.','Dobra a margem de ameaça da arma escolhida.',1,1,0,0),
(264,'Fintar Aprimorado','fintar aprimorado','Guerreiro','GUE','<TAL>228|<INT>13|',NULL,'Prerequisites: Int 13, Combat Expertise.
Benefit: You can make a Bluff check to feint in combat as a move action.
Normal: Feinting in combat is a standard action.
A fighter may select Improved Feint as one of his fighter bonus feats.','Fintar como ação de movimento.',1,1,0,0),
(265,'Iniciativa Aprimorada','iniciativa aprimorada','Guerreiro','GUE',NULL,NULL,'Benefit: You get a +4 bonus on initiative checks.
Special: A fighter may select Improved Initiative as one of his fighter bonus feats.','+4 em Iniciativa.',1,1,0,0),
(266,'Tiro Preciso Aprimorado','tiro preciso aprimorado','Guerreiro','GUE','<TAL>290,393|<DES>19|<BBA>11|',NULL,'Prerequisites: Dex 19, Point Blank Shot, Precise Shot, base attack bonus +11.
Benefit: Your ranged attacks ignore the AC bonus granted to targets by anything less than total cover, and the miss chance granted to targets by anything less than total concealment. Total cover and total concealment provide their normal benefits against your ranged attacks.
In addition, when you shoot or throw ranged weapons at a grappling opponent, you automatically strike at the opponent you have chosen.
Normal: See the normal rules on the effects of cover and concealment. Without this feat, a character who shoots or throws a ranged weapon at a target involved in a grapple must roll randomly to see which grappling combatant the attack strikes.
Special: A fighter may select Improved Precise Shot as one of his fighter bonus feats.
An 11th-level ranger who has chosen the archery combat style is treated as having Improved Precise Shot, even if he does not have the prerequisites for it, but only when he is wearing light or no armor.','Ignora cobertura e camuflagem (exceto total) em ataques à distância.',1,1,0,0),
(267,'Ataque com Escudo Aprimorado','ataque com escudo aprimorado','Guerreiro','GUE','<TAL>301|',NULL,'Prerequisite: Shield Proficiency.
Benefit: When you perform a shield bash, you may still apply the shield''s shield bonus to your AC.
Normal: Without this feat, a character who performs a shield bash loses the shield''s shield bonus to AC until his or her next turn.
Special: A fighter may select Improved Shield Bash as one of his fighter bonus feats.','Mantém o bônus do escudo na CA ao atacar com ele.',1,1,0,0),
(268,'Expulsão Aprimorada','expulsao aprimorada','Geral','GER',NULL,NULL,'Prerequisite: Ability to turn or rebuke creatures.
Benefit: You turn or rebuke creatures as if you were one level higher than you are in the class that grants you the ability.','+1 de nível efetivo para expulsar ou fascinar mortos-vivos.',1,0,0,0),
(269,'Ataque Desarmado Aprimorado','ataque desarmado aprimorado','Guerreiro','GUE',NULL,NULL,'Benefit: You are considered to be armed even when unarmed -that is, you do not provoke attacks or opportunity from armed opponents when you attack them while unarmed. However, you still get an attack of opportunity against any opponent who makes an unarmed attack on you.
In addition, your unarmed strikes can deal lethal or nonlethal damage, at your option.
Normal: Without this feat, you are considered unarmed when attacking with an unarmed strike, and you can deal only nonlethal damage with such an attack.
Special: A monk automatically gains Improved Unarmed Strike as a bonus feat at 1st level. She need not select it.
A fighter may select Improved Unarmed Strike as one of his fighter bonus feats.','Ataque desarmado sem provocar ataque de oportunidade; dano letal.',1,1,0,0),
(270,'Investigador','investigador','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Gather Information checks and Search checks.','+2 em Obter Informação e Procurar.',1,0,0,0),
(271,'Vontade de Ferro','vontade de ferro','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Will saving throws.','+2 em testes de Vontade.',1,0,0,0),
(272,'Liderança','lideranca','Geral','GER','<NV>6|',NULL,'Prerequisite: Character level 6th.
Benefits: Having this feat enables the character to attract loyal companions and devoted followers, subordinates who assist her. See the table below for what sort of cohort and how many followers the character can recruit.
Leadership Modifiers: Several factors can affect a character''s Leadership score, causing it to vary from the base score (character level + Cha modifier). A character''s reputation (from the point of view of the cohort or follower he is trying to attract) raises or lowers his Leadership score:
Leader''s Reputation | Modifier
Great renown | +2
Fairness and generosity | +1
Special power | +1
Failure | -1
Aloofness | -1
Cruelty | -2
Other modifiers may apply when the character tries to attract a cohort:
The Leader . . . | Modifier
Has a familiar, special mount, or animal companion | -2
Recruits a cohort of a different alignment | -1
Caused the death of a cohort | -2*
* Cumulative per cohort killed.
Followers have different priorities from cohorts. When the character tries to attract a new follower, use any of the following modifiers that apply.
The Leader . . . | Modifier
Has a stronghold, base of operations, guildhouse, or the like | +2
Moves around a lot | -1
Caused the death of other followers | -1.
Leadership Score | Cohort Level | -- Number of Followers by Level --
1st | 2nd | 3rd | 4th | 5th | 6th
1 or lower | - | - | - | - | - | - | -
2 | 1st | - | - | - | - | - | -
3 | 2nd | - | - | - | - | - | -
4 | 3rd | - | - | - | - | - | -
5 | 3rd | - | - | - | - | - | -
6 | 4th | - | - | - | - | - | -
7 | 5th | - | - | - | - | - | -
8 | 5th | - | - | - | - | - | -
9 | 6th | - | - | - | - | - | -
10 | 7th | 5 | - | - | - | - | -
11 | 7th | 6 | - | - | - | - | -
12 | 8th | 8 | - | - | - | - | -
13 | 9th | 10 | 1 | - | - | - | -
14 | 10th | 15 | 1 | - | - | - | -
15 | 10th | 20 | 2 | 1 | - | - | -
16 | 11th | 25 | 2 | 1 | - | - | -
17 | 12th | 30 | 3 | 1 | 1 | - | -
18 | 12th | 35 | 3 | 1 | 1 | - | -
19 | 13th | 40 | 4 | 2 | 1 | 1 | -
20 | 14th | 50 | 5 | 3 | 2 | 1 | -
21 | 15th | 60 | 6 | 3 | 2 | 1 | 1
22 | 15th | 75 | 7 | 4 | 2 | 2 | 1
23 | 16th | 90 | 9 | 5 | 3 | 2 | 1
24 | 17th | 110 | 11 | 6 | 3 | 2 | 1
25 or higher | 17th | 135 | 13 | 7 | 4 | 2 | 2
Leadership Score: A character''s base Leadership score equals his level plus any Charisma modifier. In order to take into account negative Charisma modifiers, this table allows for very low Leadership scores, but the character must still be 6th level or higher in order to gain the Leadership feat. Outside factors can affect a character''s Leadership score, as detailed above.
Cohort Level: The character can attract a cohort of up to this level. Regardless of a character''s Leadership score, he can only recruit a cohort who is two or more levels lower than himself. The cohort should be equipped with gear appropriate for its level. A character can try to attract a cohort of a particular race, class, and alignment. The cohort''s alignment may not be opposed to the leader''s alignment on either the law-vs-chaos or good-vs-evil axis, and the leader takes a Leadership penalty if he recruits a cohort of an alignment different from his own.
Cohorts earn XP as follows:
The cohort does not count as a party member when determining the party''s XP.
Divide the cohort''s level by the level of the PC with whom he or she is associated (the character with the Leadership feat who attracted the cohort).
Multiply this result by the total XP awarded to the PC and add that number of experience points to the cohort''s total.
If a cohort gains enough XP to bring it to a level one lower than the associated PC''s character level, the cohort does not gain the new level-its new XP total is 1 less than the amount needed attain the next level.
Number of Followers by Level: The character can lead up to the indicated number of characters of each level. Followers are similar to cohorts, except they''re generally low-level NPCs. Because they''re generally five or more levels behind the character they follow, they''re rarely effective in combat.
Followers don''t earn experience and thus don''t gain levels. However, when a character with Leadership attains a new level, the player consults the table above to determine if she has acquired more followers, some of which may be higher level than the existing followers. (You don''t consult the table to see if your cohort gains levels, however, because cohorts earn experience on their own.)','Atrai um parceiro e seguidores.',1,0,0,0),
(274,'Magia de Alcance','magia de alcance','Metamágico','MET',NULL,NULL,'Benefit: You may cast a spell that normally has a range of touch at any distance up to 30 feet. The spell effectively becomes a ray, so you must succeed at a ranged touch attack to bestow the spell upon the recipient. A reach spell uses up a spell slot two levels higher than the spell''s actual level.','Magia de toque vira raio com alcance de até 9 m; +2 níveis.',1,0,1,0),
(275,'Reflexos Rápidos','reflexos rapidos','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Reflex saving throws.','+2 em testes de Reflexos.',1,0,0,0),
(276,'Aptidão Mágica','aptidao magica','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Spellcraft checks and Use Magic Device checks.','+2 em Identificar Magia e Usar Instrumento Mágico.',1,0,0,0),
(277,'Usar Arma Comum','usar arma comum','Geral','GER',NULL,NULL,'Choose a type of martial weapon. You understand how to use that type of martial weapon in combat.
Benefit: You make attack rolls with the selected weapon normally.
Normal: When using a weapon with which you are not proficient, you take a -4 penalty on attack rolls.
Special: Barbarians, fighters, paladins, and rangers are proficient with all martial weapons. They need not select this feat.
You can gain Martial Weapon Proficiency multiple times. Each time you take the feat, it applies to a new type of weapon.
A cleric who chooses the War domain automatically gains the Martial Weapon Proficiency feat related to his deity''s favored weapon as a bonus feat, if the weapon is a martial one. He need not select it.','Sem penalidade de ataque com uma arma comum.',1,0,0,0),
(282,'Maximizar Magia','maximizar magia','Metamágico','MET',NULL,NULL,'Benefit: All variable, numeric effects of a spell modified by this feat are maximized. Saving throws and opposed rolls are not affected, nor are spells without random variables. A maximized spell uses up a spell slot three levels higher than the spell''s actual level.
An empowered, maximized spell gains the separate benefits of each feat: the maximum result plus one-half the normally rolled result.','Efeitos numéricos variáveis da magia são máximos; +3 níveis.',1,0,1,0),
(283,'Mobilidade','mobilidade','Guerreiro','GUE','<TAL>184|<DES>13|',NULL,'Prerequisites: Dex 13, Dodge.
Benefit: You get a +4 dodge bonus to Armor Class against attacks of opportunity caused when you move out of or within a threatened area. A condition that makes you lose your Dexterity bonus to Armor Class (if any) also makes you lose dodge bonuses.
Dodge bonuses stack with each other, unlike most types of bonuses.
Special: A fighter may select Mobility as one of his fighter bonus feats.','+4 de esquiva na CA contra ataques de oportunidade ao se mover.',1,1,0,0),
(284,'Arquearia Montada','arquearia montada','Guerreiro','GUE','<TAL>285|<PRC>8[1]|',NULL,'Prerequisites: Ride 1 rank, Mounted Combat.
Benefit: The penalty you take when using a ranged weapon while mounted is halved: -2 instead of -4 if your mount is taking a double move, and -4 instead of -8 if your mount is running.
Special: A fighter may select Mounted Archery as one of his fighter bonus feats.','Metade da penalidade ao atacar à distância montado.',1,1,0,0),
(285,'Combate Montado','combate montado','Guerreiro','GUE','<PRC>8[1]|',NULL,'Prerequisite: Ride 1 rank.
Benefit: Once per round when your mount is hit in combat, you may attempt a Ride check (as a reaction) to negate the hit. The hit is negated if your Ride check result is greater than the opponent''s attack roll. (Essentially, the Ride check result becomes the mount''s Armor Class if it''s higher than the mount''s regular AC.)
Special: A fighter may select Mounted Combat as one of his fighter bonus feats.','Teste de Cavalgar para anular um ataque contra a montaria.',1,1,0,0),
(286,'Magia Natural','magia natural','Geral','GER','<SAB>13|',NULL,'Prerequisites: Wis 13, wild shape ability.
Benefit: You can complete the verbal and somatic components of spells while in a wild shape. You substitute various noises and gestures for the normal verbal and somatic components of a spell.
You can also use any material components or focuses you possess, even if such items are melded within your current form. This feat does not permit the use of magic items while you are in a form that could not ordinarily use them, and you do not gain the ability to speak while in a wild shape.','Conjura magias em forma selvagem.',1,0,0,0),
(287,'Negociador','negociador','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Diplomacy checks and Sense Motive checks.','+2 em Diplomacia e Sentir Motivação.',1,0,0,0),
(288,'Dedos Ágeis','dedos ageis','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Disable Device checks and Open Lock checks.','+2 em Operar Mecanismo e Abrir Fechaduras.',1,0,0,0),
(289,'Persuasivo','persuasivo','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Bluff checks and Intimidate checks.','+2 em Blefar e Intimidação.',1,0,0,0),
(290,'Tiro Certeiro','tiro certeiro','Guerreiro','GUE',NULL,NULL,'Benefit: You get a +1 bonus on attack and damage rolls with ranged weapons at ranges of up to 30 feet.
Special: A fighter may select Point Blank Shot as one of his fighter bonus feats.','+1 de ataque e dano à distância até 9 m.',1,1,0,0),
(291,'Sacar Rápido','sacar rapido','Guerreiro','GUE','<BBA>1|',NULL,'Prerequisite: Base attack bonus +1.
Benefit: You can draw a weapon as a free action instead of as a move action. You can draw a hidden weapon (see the Sleight of Hand skill) as a move action.
A character who has selected this feat may throw weapons at his full normal rate of attacks (much like a character with a bow).
Normal: Without this feat, you may draw a weapon as a move action, or (if your base attack bonus is +1 or higher) as a free action as part of movement. Without this feat, you can draw a hidden weapon as a standard action.
Special: A fighter may select Quick Draw as one of his fighter bonus feats.','Saca uma arma como ação livre.',1,1,0,0),
(292,'Acelerar Magia','acelerar magia','Metamágico','MET',NULL,NULL,'Benefit: Casting a quickened spell is a free action. You can perform another action, even casting another spell, in the same round as you cast a quickened spell. You may cast only one quickened spell per round. A spell whose casting time is more than 1 full round action cannot be quickened. A quickened spell uses up a spell slot four levels higher than the spell''s actual level. Casting a quickened spell doesn''t provoke an attack of opportunity.
Special: This feat can''t be applied to any spell cast spontaneously (including sorcerer spells, bard spells, and cleric or druid spells cast spontaneously), since applying a metamagic feat to a spontaneously cast spell automatically increases the casting time to a full-round action.','Conjura a magia como ação livre; +4 níveis.',1,0,1,0),
(294,'Recarga Rápida','recarga rapida','Guerreiro','GUE',NULL,NULL,'Choose a type of crossbow (hand, light, or heavy).
Prerequisite: Weapon Proficiency (crossbow type chosen).
Benefit: The time required for you to reload your chosen type of crossbow is reduced to a free action (for a hand or light crossbow) or a move action (for a heavy crossbow). Reloading a crossbow still provokes an attack of opportunity.
If you have selected this feat for hand crossbow or light crossbow, you may fire that weapon as many times in a full attack action as you could attack if you were using a bow.
Normal: A character without this feat needs a move action to reload a hand or light crossbow, or a full-round action to reload a heavy crossbow.
Special: You can gain Rapid Reload multiple times. Each time you take the feat, it applies to a new type of crossbow.
A fighter may select Rapid Reload as one of his fighter bonus feats.','Recarrega bestas mais rápido.',1,1,0,0),
(295,'Investida Montada em Movimento','investida montada em movimento','Geral','GER','<TAL>285|<PRC>8[1]|',NULL,'Prerequisites: Ride 1 rank, Mounted Combat.
Benefit: When you are mounted and use the charge action, you may move and attack as if with a standard charge and then move again (continuing the straight line of the charge). Your total movement for the round can''t exceed double your mounted speed. You and your mount do not provoke an attack of opportunity from the opponent that you attack.
Special: A fighter may select Ride-by Attack as one of his fighter bonus feats.','Move-se antes e depois de uma investida montada.',1,0,0,0),
(296,'Corrida','corrida','Geral','GER',NULL,NULL,'Benefit: When running, you move five times your normal speed (if wearing medium, light, or no armor and carrying no more than a medium load) or four times your speed (if wearing heavy armor or carrying a heavy load). If you make a jump after a running start (see the Jump skill description), you gain a +4 bonus on your Jump check. While running, you retain your Dexterity bonus to AC.
Normal: You move four times your speed while running (if wearing medium, light, or no armor and carrying no more than a medium load) or three times your speed (if wearing heavy armor or carrying a heavy load), and you lose your Dexterity bonus to AC.','Corre a cinco vezes o deslocamento; +4 em Saltar com corrida.',1,0,0,0),
(297,'Escrever Pergaminho','escrever pergaminho','Criação de Item','CRI',NULL,NULL,'Prerequisite: Caster level 1st.
Benefit: You can create a scroll of any spell that you know. Scribing a scroll takes one day for each 1,000 gp in its base price. The base price of a scroll is its spell level x ?its caster level x 25 gp. To scribe a scroll, you must spend 1/25 of this base price in XP and use up raw materials costing one-half of this base price.
Any scroll that stores a spell with a costly material component or an XP cost also carries a commensurate cost. In addition to the costs derived from the base price, you must expend the material component or pay the XP when scribing the scroll.','Cria pergaminhos mágicos.',1,0,1,0),
(300,'Autossuficiente','autossuficiente','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Heal checks and Survival checks.','+2 em Cura e Sobrevivência.',1,0,0,0),
(301,'Usar Escudo','usar escudo','Geral','GER',NULL,NULL,'Benefit: You can use a shield and take only the standard penalties.
Normal: When you are using a shield with which you are not proficient, you take the shield''s armor check penalty on attack rolls and on all skill checks that involve moving, including Ride checks.
Special: Barbarians, bards, clerics, druids, fighters, paladins, and rangers automatically have Shield Proficiency as a bonus feat. They need not select it.','Sem penalidade de ataque ao usar escudo.',1,0,0,0),
(302,'Tiro em Movimento','tiro em movimento','Guerreiro','GUE','<TAL>184,283,290|<DES>13|<BBA>4|',NULL,'Prerequisites: Dex 13, Dodge, Mobility, Point Blank Shot, base attack bonus +4.
Benefit: When using the attack action with a ranged weapon, you can move both before and after the attack, provided that your total distance moved is not greater than your speed.
Special: A fighter may select Shot on the Run as one of his fighter bonus feats.','Move-se antes e depois de um ataque à distância.',1,1,0,0),
(304,'Magia Silenciosa','magia silenciosa','Metamágico','MET',NULL,NULL,'Benefit: A silent spell can be cast with no verbal components. Spells without verbal components are not affected. A silent spell uses up a spell slot one level higher than the spell''s actual level.
Special: Bard spells cannot be enhanced by this metamagic feat.','Conjura a magia sem componentes verbais; +1 nível.',1,0,1,0),
(305,'Usar Arma Simples','usar arma simples','Geral','GER',NULL,NULL,'Benefit: You make attack rolls with simple weapons normally.
Normal: When using a weapon with which you are not proficient, you take a -4 penalty on attack rolls.
Special: All characters except for druids, monks, and wizards are automatically proficient with all simple weapons. They need not select this feat.','Sem penalidade de ataque com armas simples.',1,0,0,0),
(306,'Foco em Perícia','foco em pericia','Geral','GER',NULL,NULL,'Choose a skill.
Benefit: You get a +3 bonus on all checks involving that skill.
Special: You can gain this feat multiple times. Its effects do not stack. Each time you take the feat, it applies to a new skill.','+3 na perícia escolhida.',1,0,0,0),
(307,'Apanhar Objetos','apanhar objetos','Guerreiro','GUE','<TAL>237,269|<DES>15|',NULL,'Prerequisites: Dex 15, Deflect Arrows, Improved Unarmed Strike.
Benefit: When using the Deflect Arrows feat you may catch the weapon instead of just deflecting it. Thrown weapons can immediately be thrown back at the original attacker (even though it isn''t your turn) or kept for later use.
You must have at least one hand free (holding nothing) to use this feat.
Special: A fighter may select Snatch Arrows as one of his fighter bonus feats.','Apanha uma arma arremessada ou projétil.',1,1,0,0),
(308,'Foco em Magia','foco em magia','Geral','GER',NULL,NULL,'Choose a school of magic.
Benefit: Add +1 to the Difficulty Class for all saving throws against spells from the school of magic you select.
Special: You can gain this feat multiple times. Its effects do not stack. Each time you take the feat, it applies to a new school of magic.','+1 na CD das magias da escola escolhida.',1,0,0,0),
(309,'Domínio de Magia','dominio de magia','Geral','GER',NULL,NULL,'Prerequisite: Wizard level 1st.
Benefit: Each time you take this feat, choose a number of spells equal to your Intelligence modifier that you already know. From that point on, you can prepare these spells without referring to a spellbook.
Normal: Without this feat, you must use a spellbook to prepare all your spells, except read magic.','Prepara magias escolhidas sem o grimório.',1,0,0,0),
(310,'Magia Penetrante','magia penetrante','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on caster level checks (1d20 + caster level) made to overcome a creature''s spell resistance.','+2 nos testes de conjurador contra resistência à magia.',1,0,0,0),
(311,'Ataque em Movimento','ataque em movimento','Guerreiro','GUE','<TAL>184,283|<DES>13|<BBA>4|',NULL,'Prerequisites: Dex 13, Dodge, Mobility, base attack bonus +4.
Benefit: When using the attack action with a melee weapon, you can move both before and after the attack, provided that your total distance moved is not greater than your speed. Moving in this way does not provoke an attack of opportunity from the defender you attack, though it might provoke attacks of opportunity from other creatures, if appropriate. You can''t use this feat if you are wearing heavy armor.
You must move at least 5 feet both before and after you make your attack in order to utilize the benefits of Spring Attack.
Special: A fighter may select Spring Attack as one of his fighter bonus feats.','Move-se antes e depois de um ataque corpo a corpo.',1,1,0,0),
(312,'Furtivo','furtivo','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Hide checks and Move Silently checks.','+2 em Esconder-se e Furtividade.',1,0,0,0),
(313,'Magia sem Gestos','magia sem gestos','Metamágico','MET',NULL,NULL,'Benefit: A stilled spell can be cast with no somatic components.
Spells without somatic components are not affected. A stilled spell uses up a spell slot one level higher than the spell''s actual level.','Conjura a magia sem componentes gestuais; +1 nível.',1,0,1,0),
(314,'Vitalidade','vitalidade','Geral','GER',NULL,NULL,'Benefit: You gain +3 hit points.
Special: A character may gain this feat multiple times. Its effects stack.','+3 pontos de vida.',1,0,0,0),
(315,'Usar Escudo de Corpo','usar escudo de corpo','Geral','GER','<TAL>301|',NULL,'Prerequisite: Shield Proficiency.
Benefit: You can use a tower shield and suffer only the standard penalties.
Normal: A character who is using a shield with which he or she is not proficient takes the shield''s armor check penalty on attack rolls and on all skill checks that involve moving, including Ride.
Special: Fighters automatically have Tower Shield Proficiency as a bonus feat. They need not select it.','Usa o escudo de corpo sem penalidade de ataque.',1,0,0,0),
(316,'Rastrear','rastrear','Geral','GER',NULL,NULL,'Benefit: To find tracks or to follow them for 1 mile requires a successful Survival check. You must make another Survival check every time the tracks become difficult to follow.
You move at half your normal speed (or at your normal speed with a -5 penalty on the check, or at up to twice your normal speed with a -20 penalty on the check). The DC depends on the surface and the prevailing conditions, as given on the table below:
Surface | Survival DC | Surface Survival | DC
Very soft ground | 5 | Firm ground | 15
Soft ground | 10 | Hard ground | 20
Very Soft Ground: Any surface (fresh snow, thick dust, wet mud) that holds deep, clear impressions of footprints.
Soft Ground: Any surface soft enough to yield to pressure, but firmer than wet mud or fresh snow, in which a creature leaves frequent but shallow footprints.
Firm Ground: Most normal outdoor surfaces (such as lawns, fields, woods, and the like) or exceptionally soft or dirty indoor surfaces (thick rugs and very dirty or dusty floors). The creature might leave some traces (broken branches or tufts of hair), but it leaves only occasional or partial footprints.
Hard Ground: Any surface that doesn''t hold footprints at all, such as bare rock or an indoor floor. Most streambeds fall into this category, since any footprints left behind are obscured or washed away. The creature leaves only traces (scuff marks or displaced pebbles).
Several modifiers may apply to the Survival check, as given on the table below.
Condition | Survival DC Modifier
Every three creatures in the group being tracked | -1
Size of creature or creatures being tracked:1
Fine | +8
Diminutive | +4
Tiny | +2
Small | +1
Medium | +0
Large | -1
Huge | -2
Gargantuan | -4
Colossal | -8
Every 24 hours since the trail was made | +1
Every hour of rain since the trail was made | +1
Fresh snow cover since the trail was made | +10
Poor visibility:2
Overcast or moonless night | +6
Moonlight | +3
Fog or precipitation | +3
Tracked party hides trail (and moves at half speed) | +5
1 For a group of mixed sizes, apply only the modifier for the largest size category.
2 Apply only the largest modifier from this category.
If you fail a Survival check, you can retry after 1 hour (outdoors) or 10 minutes (indoors) of searching.
Normal: Without this feat, you can use the Survival skill to find tracks, but you can follow them only if the DC for the task is 10 or lower. Alternatively, you can use the Search skill to find a footprint or similar sign of a creature''s passage using the DCs given above, but you can''t use Search to follow tracks, even if someone else has already found them.
Special: A ranger automatically has Track as a bonus feat. He need not select it.
This feat does not allow you to find or follow the tracks made by a subject of a pass without trace spell.','Usa Sobrevivência para seguir rastros.',1,0,0,0),
(317,'Pisotear','pisotear','Guerreiro','GUE','<TAL>285|<PRC>8[1]|',NULL,'Prerequisites: Ride 1 rank, Mounted Combat.
Benefit: When you attempt to overrun an opponent while mounted, your target may not choose to avoid you. Your mount may make one hoof attack against any target you knock down, gaining the standard +4 bonus on attack rolls against prone targets.
Special: A fighter may select Trample as one of his fighter bonus feats.','Atropelar montado; o alvo não pode evitar; ataque de casco.',1,1,0,0),
(318,'Defesa com Duas Armas','defesa com duas armas','Guerreiro','GUE','<TAL>115|<DES>15|',NULL,'Prerequisites: Dex 15, Two-Weapon Fighting.
Benefit: When wielding a double weapon or two weapons (not including natural weapons or unarmed strikes), you gain a +1 shield bonus to your AC.
When you are fighting defensively or using the total defense action, this shield bonus increases to +2.
Special: A fighter may select Two-Weapon Defense as one of his fighter bonus feats.','+1 de escudo na CA ao lutar com duas armas.',1,1,0,0),
(319,'Foco em Arma','foco em arma','Guerreiro','GUE','<BBA>1|',NULL,'Choose one type of weapon. You can also choose unarmed strike or grapple (or ray, if you are a spellcaster) as your weapon for purposes of this feat.
Prerequisites: Proficiency with selected weapon, base attack bonus +1.
Benefit: You gain a +1 bonus on all attack rolls you make using the selected weapon.
Special: You can gain this feat multiple times. Its effects do not stack. Each time you take the feat, it applies to a new type of weapon.
A fighter may select Weapon Focus as one of his fighter bonus feats. He must have Weapon Focus with a weapon to gain the Weapon Specialization feat for that weapon.','+1 de ataque com a arma escolhida.',1,1,0,0),
(320,'Ataque Giratório','ataque giratorio','Guerreiro','GUE','<TAL>228,184,283,311|<DES>13|<INT>13|<BBA>4|',NULL,'Prerequisites: Dex 13, Int 13, Combat Expertise, Dodge, Mobility, Spring Attack, base attack bonus +4.
Benefit: When you use the full attack action, you can give up your regular attacks and instead make one melee attack at your full base attack bonus against each opponent within reach.
When you use the Whirlwind Attack feat, you also forfeit any bonus or extra attacks granted by other feats, spells, or abilities.
Special: A fighter may select Whirlwind Attack as one of his fighter bonus feats.','Um ataque corpo a corpo contra cada oponente ao alcance.',1,1,0,0),
(321,'Expandir Magia','expandir magia','Metamágico','MET',NULL,NULL,'Benefit: You can alter a burst, emanation, line, or spread shaped spell to increase its area. Any numeric measurements of the spell''s area increase by 100%. A widened spell uses up a spell slot three levels higher than the spell''s actual level.
Spells that do not have an area of one of these four sorts are not affected by this feat.','Dobra a área da magia; +3 níveis.',1,0,1,0),
(322,'Foco em Habilidade','foco em habilidade','Geral','GER',NULL,NULL,'Choose one of the creature''s special attacks.
Prerequisite: Special attack.
Benefit: Add +2 to the DC for all saving throws against the special attack on which the creature focuses.
Special: A creature can gain this feat multiple times. Its effects do not stack. Each time the creature takes the feat it applies to a different special attack.','+2 na CD de um ataque especial.',1,0,0,0),
(323,'Golpe Devastador','golpe devastador','Guerreiro','GUE','<TAL>78,170|<FOR>25|',NULL,'Prerequisites: Str 25, Power Attack, Improved Bull Rush, size Large or larger.
Benefit: As a standard action, the creature may choose to subtract 4 from its melee attack roll and deliver an awesome blow. If the creature hits a corporeal opponent smaller than itself with an awesome blow, its opponent must succeed on a Reflex save (DC = damage dealt) or be knocked flying 10 feet in a direction of the attacking creature''s choice and fall prone. The attacking creature can only push the opponent in a straight line, and the opponent can''t move closer to the attacking creature than the square it started in. If an obstacle prevents the completion of the opponent''s move, the opponent and the obstacle each take 1d6 points of damage, and the opponent stops in the space adjacent to the obstacle.','Golpe que arremessa o oponente.',1,1,0,0),
(324,'Criar Constructo','criar constructo','Criação de Item','CRI','<TAL>230,234|',NULL,'Prerequisites: Craft Magic Arms and Armor, Craft Wondrous Item.
Benefit: A creature with this feat can create any construct whose prerequisites it meets. Enchanting a construct takes one day for each 1,000 gp in its market price. To enchant a construct, a spellcaster must spend 1/25 the item''s price in XP and use up raw materials costing half of this price (see individual construct monster entries for details).
A creature with this feat can repair constructs that have taken damage. In one day of work, the creature can repair up to 20 points of damage by expending 50 gp per point of damage repaired.
A newly created construct has average hit points for its Hit Dice.','Cria constructos.',1,0,1,0),
(325,'Potencializar Habilidade Similar a Magia','potencializar habilidade similar a magia','Geral','GER',NULL,NULL,'Prerequisite: Spell-like ability at caster level 6th or higher.
Benefit: Choose one of the creature''s spell-like abilities, subject to the restrictions below. The creature can use that ability as an empowered spell-like ability three times per day (or less, if the ability is normally usable only once or twice per day).
When a creature uses an empowered spell-like ability, all variable, numeric effects of the spell-like ability are increased by one half. Saving throws and opposed rolls are not affected. Spell-like abilities without random variables are not affected.
The creature can only select a spell-like ability duplicating a spell with a level less than or equal to half its caster level (round down) -2. For a summary, see the table in the description of the Quicken Spell-Like Ability feat.
Special: This feat can be taken multiple times. Each time it is taken, the creature can apply it to a different one of its spell-like abilities.','Potencializa uma habilidade similar a magia.',1,0,0,0),
(326,'Ataque em Voo','ataque em voo','Geral','GER',NULL,NULL,'Prerequisite: Fly speed.
Benefit: When flying, the creature can take a move action (including a dive) and another standard action at any point during the move. The creature cannot take a second move action during a round when it makes a flyby attack.
Normal: Without this feat, the creature takes a standard action either before or after its move.','Move-se antes e depois de um ataque em voo.',1,0,0,0),
(327,'Pairar','pairar','Geral','GER',NULL,NULL,'Prerequisite: Fly speed.
Benefit: When flying, the creature can halt its forward motion and hover in place as a move action. It can then fly in any direction, including straight down or straight up, at half speed, regardless of its maneuverability.
If a creature begins its turn hovering, it can hover in place for the turn and take a full-round action. A hovering creature cannot make wing attacks, but it can attack with all other limbs and appendages it could use in a full attack. The creature can instead use a breath weapon or cast a spell instead of making physical attacks, if it could normally do so.
If a creature of Large size or larger hovers within 20 feet of the ground in an area with lots of loose debris, the draft from its wings creates a hemispherical cloud with a radius of 60 feet. The winds so generated can snuff torches, small campfires, exposed lanterns, and other small, open flames of non-magical origin. Clear vision within the cloud is limited to 10 feet. Creatures have concealment at 15 to 20 feet (20% miss chance). At 25 feet or more, creatures have total concealment (50% miss chance, and opponents cannot use sight to locate the creature).
Those caught in the cloud must succeed on a Concentration check (DC 10 + 1/2 creature''s HD) to cast a spell.
Normal: Without this feat, a creature must keep moving while flying unless it has perfect maneuverability.','Paira no ar.',1,0,0,0),
(328,'Armadura Natural Aprimorada','armadura natural aprimorada','Geral','GER','<CON>13|',NULL,'Prerequisites: Natural armor, Con 13.
Benefit: The creature''s natural armor bonus increases by 1.
Special: A creature can gain this feat multiple times. Each time the creature takes the feat its natural armor bonus increases by another point.','+1 de armadura natural.',1,0,0,0),
(329,'Ataque Natural Aprimorado','ataque natural aprimorado','Geral','GER','<BBA>4|',NULL,'Prerequisite: Natural weapon, base attack bonus +4.
Benefit: Choose one of the creature''s natural attack forms. The damage for this natural weapon increases by one step, as if the creature''s size had increased by one category: 1d2, 1d3, 1d4, 1d6, 1d8, 2d6, 3d6, 4d6, 6d6, 8d6, 12d6.
A weapon or attack that deals 1d10 points of damage increases as follows: 1d10, 2d8, 3d8, 4d8, 6d8, 8d8, 12d8.','Dano de um ataque natural como de criatura um tamanho maior.',1,0,0,0),
(330,'Combater com Múltiplas Armas','combater com multiplas armas','Geral','GER','<DES>13|',NULL,'Prerequisites: Dex 13, three or more hands.
Benefit: Penalties for fighting with multiple weapons are reduced by 2 with the primary hand and reduced by 6 with off hands.
Normal: A creature without this feat takes a -6 penalty on attacks made with its primary hand and a -10 penalty on attacks made with its off hands. (It has one primary hand, and all the others are off hands.) See Two-Weapon Fighting.
Special: This feat replaces the Two-Weapon Fighting feat for creatures with more than two arms.','Reduz as penalidades de lutar com várias armas.',1,0,0,0),
(331,'Acelerar Habilidade Similar a Magia','acelerar habilidade similar a magia','Geral','GER',NULL,NULL,'Prerequisite: Spell-like ability at caster level 10th or higher.
Benefit: Choose one of the creature''s spell-like abilities, subject to the restrictions described below. The creature can use that ability as a quickened spell-like ability three times per day (or less, if the ability is normally usable only once or twice per day).
Using a quickened spell-like ability is a free action that does not provoke an attack of opportunity. The creature can perform another action-including the use of another spell-like ability-in the same round that it uses a quickened spell-like ability. The creature may use only one quickened spell-like ability per round.
The creature can only select a spell-like ability duplicating a spell with a level less than or equal to half its caster level (round down) -4. For a summary, see the table below.
In addition, a spell-like ability that duplicates a spell with a casting time greater than 1 full round cannot be quickened.
Normal: Normally the use of a spell-like ability requires a standard action and provokes an attack of opportunity unless noted otherwise.
Special: This feat can be taken multiple times. Each time it is taken, the creature can apply it to a different one of its spell-like abilities.
Empower and Quicken Spell-Like Ability
Spell Level | Caster Level to Empower | Caster Level to Quicken
0 | 4th | 8th
1st | 6th | 10th
2nd | 8th | 12th
3rd | 10th | 14th
4th | 12th | 16th
5th | 14th | 18th
6th | 16th | 20th
7th | 18th | -
8th | 20th | -
9th | - | -','Usa uma habilidade similar a magia como ação livre.',1,0,0,0),
(333,'Aumentar Invocação','aumentar invocacao','Geral','GER','<TAL>308|',NULL,'Prerequisite: Spell Focus (conjuration).
Benefit: Each creature you conjure with any summon spell gains a +4 enhancement bonus to Strength and Constitution for the duration of the spell that summoned it.','Criaturas invocadas recebem +4 de Força e Constituição.',1,0,0,0),
(334,'Apanhar','apanhar','Geral','GER',NULL,NULL,'Prerequisite: Size Huge or larger.
Benefits: The creature can choose to start a grapple when it hits with a claw or bite attack, as though it had the improved grab special attack. If the creature gets a hold on a creature three or more sizes smaller, it squeezes each round for automatic bite or claw damage. A snatched opponent held in the creature''s mouth is not allowed a Reflex save against the creature''s breath weapon, if it has one.
The creature can drop a creature it has snatched as a free action or use a standard action to fling it aside. A flung creature travels 1d6 x 10 feet, and takes 1d6 points of damage per 10 feet traveled. If the creature flings a snatched opponent while flying, the opponent takes this amount or falling damage, whichever is greater.','Agarra criaturas menores com garras ou mordida.',1,0,0,0),
(335,'Mergulho Aéreo','mergulho aereo','Geral','GER',NULL,NULL,'Prerequisite: Fly speed.
Benefits: A flying creature with this feat can change direction quickly once each round as a free action. This feat allows it to turn up to 180 degrees regardless of its maneuverability, in addition to any other turns it is normally allowed. A creature cannot gain altitude during a round when it executes a wingover, but it can dive.
The change of direction consumes 10 feet of flying movement.','Faz uma curva de até 180° em voo.',1,0,0,0),
(336,'Ataque Alinhado','ataque alinhado','Psiônico','PSI','<BBA>6|',NULL,'Your melee or ranged attack overcomes your opponent''s alignment-based damage reduction and deals additional damage.
Prerequisite: Base attack bonus +6.
Benefit: When you take this feat, choose either chaos, good, evil or law. (Your choice must match one of your alignment components. Once you''ve made this alignment choice, it cannot be changed.
To use this feat, you must expend your psionic focus. When you make a successful melee or ranged attack, you deal an extra 1d6 points of damage, and your attack is treated as either a good, evil, chaotic, or lawful attack (depending on your original choice) for the purpose of overcoming damage reduction.
You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','O ataque vence a redução de dano de tendência e causa dano extra.',1,0,0,0),
(337,'Magia Antipsiônica','magia antipsionica','Geral','GER','<PRC>33[5]|',NULL,'Your spells are more potent when used against psionic characters and creatures.
Prerequisite: Spellcraft 5 ranks.
Benefit: You get a get a +2 bonus on caster level checks made to overcome a psionic creature''s power resistance.
This bonus stacks with the bonus conferred by Spell Penetration and Greater Spell Penetration. Moreover, whenever a psionic creature attempts to dispel a spell you cast, it makes its manifester level check against a DC of 13 + its manifester level.
The benefits of this feat apply only to power resistance.
The bonus does not apply to spell resistance. This is an exception to the psionics-magic transparency rule.
Special: You cannot take or use this feat if you have the ability to use powers (if you have a power point reserve or psi-like abilities).','+2 para vencer a resistência a poderes com magias.',1,0,0,0),
(338,'Autônomo','autonomo','Geral','GER',NULL,NULL,'You have a knack for psionic self-sufficiency.
Benefit: You get a +2 bonus on all Autohypnosis checks and Knowledge (psionics) checks.','+2 em Auto-hipnose e Conhecimento (Psiônica).',1,0,0,0),
(339,'Prontidão','prontidao','Geral','GER',NULL,NULL,'Benefit: You get a +2 bonus on all Listen checks and Spot checks.
Special: The master of a familiar gains the benefit of the Alertness feat whenever the familiar is within arm''s reach.','+2 em Ouvir e Observar.',1,0,0,0),
(340,'Combustível Corporal','combustivel corporal','Psiônico','PSI',NULL,NULL,'You can expand your power point total at the expense of your health.
Benefit: You can recover 2 power points by taking 1 point of ability burn damage to each of your three ability scores: Strength, Dexterity, and Constitution.
You can recover additional power points for a proportional cost to Strength, Dexterity, and Constitution. These recovered points are added to your power point reserve as if you had gained them by resting overnight.
Special: Only living creatures can use this feat. You can take advantage of this feat only while in your own body.','Recupera pontos de poder à custa de queima de habilidade.',1,0,0,0),
(341,'Reforçar Constructo','reforcar constructo','Psiônico','PSI',NULL,NULL,'Your astral constructs have more abilities.
Benefit: When you create an astral construct, you can give it one additional special ability from any menu that the construct currently has an ability from.','Constructos astrais recebem uma habilidade especial a mais.',1,0,0,0),
(342,'Poder Perfurante','poder perfurante','Metapsiônico','MET',NULL,NULL,'Your powers sometimes bypass barriers.
Benefit: To use this feat, you must expend your psionic focus. You can attempt to manifest your powers against targets that are sheltered behind a wall or force effect. Your power briefly skips through the Astral Plane to bypass the barrier.
The strength and thickness of the barrier determine your chance of success. To successfully bypass the barrier with your power, you make a Psicraft check against a DC equal to 10 + the hardness of the barrier + 1 per foot of thickness (minimum 1). Assign a hardness of 20 to barriers without a hardness rating, such as force effects (or a wall of ectoplasm). Force walls or walls of ectoplasm are assumed to have less than 1 foot of thickness unless noted otherwise.
If a power requires line of sight (which includes most powers that affect a target or targets instead of an area), you cannot manifest it as a burrowing power unless you can somehow see the target, such as with clairvoyant sense. Using this feat increases the power point cost of the power by 2. The power''s total cost cannot exceed your manifester level.','Poderes atravessam barreiras.',1,0,0,0),
(343,'Poder em Cadeia','poder em cadeia','Metapsiônico','MET',NULL,NULL,'You can manifest powers that arc to hit other targets in addition to the primary target.
Benefit: To use this feat, you must expend your psionic focus. You can chain any power that affects a single target and that deals either acid, cold, electricity, fire, or sonic damage. After the primary target is struck, the power can arc to a number of secondary targets equal to your manifester level (maximum twenty). The secondary arcs each strike one target and deal half as much damage as the primary one did (round down).
Each target gets to make a saving throw, if one is allowed by the power. You choose secondary targets as you like, but they must all be within 30 feet of the primary target, and no target can be struck more than once. You can choose to affect fewer secondary targets than the maximum (to avoid allies in the area, for example).
Using this feat increases the power point cost of the power by 6. The power''s total cost cannot exceed your manifester level.','O poder salta para alvos secundários.',1,0,0,0),
(344,'Mente Caótica','mente caotica','Geral','GER','<CAR>15|',NULL,'The turbulence of your thoughts prevents others from gaining insight into your actions.
Prerequisite: Chaotic alignment, Cha 15.
Benefit: Creatures and characters who have an insight bonus on their attack rolls, an insight bonus to their Armor Class, or an insight bonus on skill checks or ability checks do not gain those bonuses against you.
The benefit of this feat applies only to insight bonuses gained from psionic powers and psi-like abilities. This is an exception to the psionics-magic transparency rule.
Special: You cannot take or use this feat if you have the ability to use powers (if you have a power point reserve or psi-like abilities).','Bônus de intuição não funcionam contra você.',1,0,0,0),
(345,'Dança do Manto','danca do manto','Geral','GER','<PRC>29[10]|',NULL,'You are skilled at using optical tricks to make yourself seem to be where you are not.
Prerequisites: Hide 10 ranks, Perform (dance) 2 ranks.
Benefit: You can take a move action to obscure your exact position. Until your next turn, you have concealment. Alternatively, you can take a full-round action to entirely obscure your exact position. Until your next action, you have total concealment.','Ação de movimento para receber camuflagem.',1,0,0,0),
(346,'Mente Fechada','mente fechada','Geral','GER',NULL,NULL,'Your mind is better able to resist psionics than normal.
Benefit: You get a +2 bonus on all saving throws to resist powers.
The benefit of this feat applies only to psionic powers and psi-like abilities. This is an exception to the psionics-magic transparency rule.
Special: You cannot take or use this feat if you have the ability to use powers (if you have a power point reserve or psi-like abilities).','+2 nos testes de resistência contra poderes.',1,0,0,0),
(347,'Manifestar em Combate','manifestar em combate','Psiônico','PSI',NULL,NULL,'You are adept at manifesting powers in combat.
Benefit: You get a +4 bonus on Concentration checks made to manifest a power or use a psi-like ability while on the defensive or while you are grappling or pinned.','+4 em Concentração para manifestar na defensiva.',1,0,0,0),
(348,'Criar Cristal de Cognição','criar cristal de cognicao','Criação de Item','CRI',NULL,NULL,'You can create psionic cognizance crystals that store power points.
Prerequisite: Manifester level 3rd.
Benefit: You can create a cognizance crystal. Doing so takes one day for each 1,000 gp in its base price. The base price of a cognizance crystal is equal to the highest-level power it could manifest using all its stored power points, squared, multiplied by 1,000 gp. To create a cognizance crystal, you must spend 1/25 of its base price in XP and use up raw materials costing one-half its base price.','Cria cristais de cognição.',1,0,1,0),
(349,'Criar Dorje','criar dorje','Criação de Item','CRI',NULL,NULL,'You can create slender crystal wands called dorjes than manifest powers when charges are expended.
Prerequisite: Manifester level 5th.
Benefit: You can create a dorje of any psionic power you know (barring exceptions, such as bestow power, as noted in a power''s description). Crafting a dorje takes one day for each 1,000 gp in its base price. The base price of a dorje is its manifester level x the power level x 750 gp. To craft a dorje, you must spend 1/25 of this base price in XP and use up raw materials costing one-half of this base price.
A newly created dorje has 50 charges.
Any dorje that stores a power with an XP cost also carries a commensurate cost. In addition to the XP cost derived from the base price, you must pay fifty times the XP cost.','Cria dorjes.',1,0,1,0),
(351,'Criar Psicoroa','criar psicoroa','Criação de Item','CRI',NULL,NULL,'You can create psicrowns, which have multiple psionic effects.
Prerequisite: Manifester level 12th.
Benefit: You can create any psicrown whose prerequisites you meet. Crafting a psicrown takes one day for each 1,000 gp in its base price. To craft a psicrown, you must spend 1/25 of its base price in XP and use up raw materials costing one-half of its base price. Some psicrowns incur extra costs in XP as noted in their descriptions. These costs are in addition to those derived from the psicrown''s base price.','Cria psicoroas.',1,0,1,0),
(353,'Repetir Magia','repetir magia','Metamágico','MET',NULL,NULL,'Prerequisites: Any other metamagic feat.
Benefit: A repeated spell is automatically cast again at the beginning of your next round of actions. No matter where you are, the secondary spell originates from the same location and affects the same area as the primary spell. If the repeated spell designates a target, the secondary spell retargets the same target if the target is within 30 feet of its original position; otherwise the secondary spell fails to go off. A repeated spell uses up a spell slot three levels higher than the spell''s actual level. Repeat Spell cannot be used on spells with a range of touch.','A magia é conjurada de novo na rodada seguinte; +3 níveis.',1,0,1,0),
(354,'Criar Armas e Armaduras Psiônicas','criar armas e armaduras psionicas','Criação de Item','CRI',NULL,NULL,'You can create psionic weapons, armor, and shields.
Prerequisite: Manifester level 5th.
Benefit: You can create any psionic weapon, armor, or shield whose prerequisites you meet. Enhancing a weapon, suit of armor, or shield takes one day for each 1,000 gp in the price of its psionic features. To enhance a weapon, you must spend 1/25 of its features'' total price in XP and use up raw materials costing one-half of this total price.
The weapon, armor, or shield to be enhanced must be a masterwork item that you provide. Its cost is not included in the above cost.
You can also mend a broken psionic weapon, suit of armor, or shield if it is one that you could make. Doing so costs half the XP, half the raw materials, and half the time it would take to enhance that item in the first place.','Cria armas, armaduras e escudos psiônicos.',1,0,1,0),
(355,'Criar Constructo Psiônico','criar constructo psionico','Criação de Item','CRI','<TAL>354,356|',NULL,'You can create golems and other psionic automatons that obey your orders.
Prerequisites: Craft Psionic Arms and Armor, Craft Universal Item.
Benefit: You can create any psionic construct whose prerequisites you meet. Creating a construct takes one day for each 1,000 gp in its base price. To create a construct, you must spend 1/25 of the construct''s base price in XP and use up raw materials costing one-half of this price. A newly created construct has average hit points for its Hit Dice.','Cria constructos psiônicos.',1,0,1,0),
(356,'Criar Item Universal','criar item universal','Criação de Item','CRI',NULL,NULL,'You can create universal psionic items.
Prerequisite: Manifester level 3rd.
Benefit: You can create any universal psionic item whose prerequisites you meet. Crafting a universal psionic item takes one day for each 1,000 gp in its base price. To craft a universal psionic item, you must spend 1/25 of the item''s base price in XP and use up raw materials costing one-half of this price.
You can also mend a broken universal item if it is one that you could make. Doing so costs half the XP, half the raw materials, and half the time it would take to craft that item in the first place.
Some universal items incur extra costs in XP, as noted in their descriptions. These costs are in addition to those derived from the item''s base price. You must pay such a cost to create an item or to mend a broken one.','Cria itens psiônicos universais.',1,0,1,0),
(357,'Precisão Mortal','precisao mortal','Geral','GER','<DES>15|<BBA>5|',NULL,'You empty your mind of all distracting emotion, becoming an instrument of deadly precision.
Prerequisite: Dex 15, base attack bonus +5.
Benefit: You have deadly accuracy with your sneak attacks. You can reroll any result of 1 on your sneak attack''s extra damage dice. You must keep the result of the reroll, even if it is another 1.','Rola de novo os 1 no dano do ataque furtivo.',1,0,0,0),
(358,'Impacto Profundo','impacto profundo','Psiônico','PSI','<TAL>408|<FOR>13|<BBA>5|',NULL,'You can strike your foe with a melee weapon as if making a touch attack.
Prerequisite: Str 13, Psionic Weapon, base attack bonus +5.
Benefit: To use this feat, you must expend your psionic focus. You can resolve your attack with a melee weapon as a touch attack. You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','Ataque corpo a corpo resolvido como ataque de toque.',1,0,0,0),
(359,'Retardar Poder','retardar poder','Metapsiônico','MET',NULL,NULL,'You can manifest powers that go off up to 5 rounds later.
Benefit: To use this feat, you must expend your psionic focus. You can manifest a power as a delayed power. A delayed power doesn''t activate immediately. When you manifest the power, you choose one of three trigger mechanisms: (1) The power activates when you take a standard action to activate it; (2) It activates when a creature enters the area that the power will affect (only powers that affect areas can use this trigger condition); or (3) It activates on your turn after 5 rounds pass. If you choose one of the first two triggers and the conditions are not met within 5 rounds, the power activates automatically on the fifth round.
Only area and personal powers can be delayed.
Any decisions you would make about the delayed power, including attack rolls, designating targets, or determining or shaping an area, are decided when the power is manifested. Any effects resolved by those affected by the power, including saving throws, are decided when the delay period ends.
A delayed power can be dispelled normally during the delay, and can be detected normally in the area or on the target by the use of powers that can detect psionic effects.
Using this feat increases the power point cost of the power by 2. The power''s total cost cannot exceed your manifester level.','O poder se manifesta até 5 rodadas depois.',1,0,0,0),
(360,'Potencializar Poder','potencializar poder','Metapsiônico','MET',NULL,NULL,'You can manifest powers to greater effect.
Benefit: To use this feat, you must expend your psionic focus.
You can empower a power. All variable, numeric effects of an empowered power are increased by one-half. An empowered power deals half again as much damage as normal, cures half again as many hit points, affects half again as many targets, and so forth, as appropriate. Augmented powers can also be empowered (multiply 1-1/2 times the damage total of the augmented power). Saving throws and opposed checks (such as the one you make when you manifest dispel psionics) are not affected, nor are powers without random variables.
Using this feat increases the power point cost of the power by 2. The power''s total cost cannot exceed your manifester level.','Efeitos numéricos variáveis do poder aumentam pela metade.',1,0,0,0),
(361,'Ampliar Poder','ampliar poder','Metapsiônico','MET',NULL,NULL,'You can manifest powers farther than normal.
Benefit: To use this feat, you must expend your psionic focus. You can alter a power with a range of close, medium, or long to increase its range by 100%. An enlarged power with a range of close has a range of 50 feet + 5 feet per level, a medium-range power has a range of 200 feet + 20 feet per level, and a long-range power has a range of 800 feet + 80 feet per level.
Powers whose ranges are not defined by distance, as well as powers whose ranges are not close, medium, or long, are not affected.
Using this feat does not increase the power point cost of the power.','Dobra o alcance do poder.',1,0,0,0),
(362,'Conhecimento Expandido','conhecimento expandido','Psiônico','PSI',NULL,NULL,'You learn another power.
Prerequisites: Manifester level 3rd.
Benefit: Add to your powers known one additional power of any level up to one level lower than the highest-level power you can manifest. You can choose any power, including powers from another discipline''s list or even from another class''s list.
Special: You can gain this feat multiple times. Each time, you learn one new power at any level up to one less than the highest-level power you can manifest.','Aprende mais um poder.',1,0,0,0),
(363,'Estender Poder','estender poder','Metapsiônico','MET',NULL,NULL,'You can manifest powers that last longer than normal.
Benefit: To use this feat, you must expend your psionic focus.
You can manifest an extended power. An extended power lasts twice as long as normal. A power with a duration of concentration, instantaneous, or permanent is not affected by this feat.
Using this feat increases the power point cost of the power by 2. The power''s total cost cannot exceed your manifester level.','O poder dura o dobro.',1,0,0,0),
(365,'Tiro Fulminante','tiro fulminante','Psiônico','PSI','<TAL>290,406|<DES>13|<BBA>5|',NULL,'You can strike your foe with a ranged weapon as if making a touch attack.
Prerequisite: Dex 13, Point Blank Shot, Psionic Shot, base attack bonus +5.
Benefit: To use this feat, you must expend your psionic focus. You can resolve your ranged attack as a ranged touch attack.
You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','Ataque à distância resolvido como ataque de toque à distância.',1,0,0,0),
(366,'Separar Concentrado','separar concentrado','Psiônico','PSI','<TAL>78,373|<FOR>13|',NULL,'You can sense the stress points on others'' weapons.
Prerequisite: Str 13, Power Attack, Improved Sunder.
Benefit: To use this feat, you must expend your psionic focus.
When you strike at an opponent''s weapon, you ignore half of the weapon''s total hardness (round down). Total hardness includes any magical or psionic enhancements possessed by the weapon that increase its hardness.
Special: You can also sense the stress points in any hard construction, such as wooden doors or stone walls, and can ignore half of the object''s total hardness (round down) when attacking that object.','Ignora metade da dureza da arma ao tentar separá-la.',1,0,0,0),
(367,'Força de Vontade','forca de vontade','Geral','GER','<TAL>271|',NULL,'You are able to resist psionic attacks with extreme force of will.
Prerequisite: Iron Will.
Benefit: Once per round, when targeted by a psionic effect that allows a Reflex save or a Fortitude save, you can instead make a Will saving throw to avoid the effect.
The benefit of this feat applies only to psionic powers and psi-like abilities. This is an exception to the psionics-magic transparency rule.
Special: You cannot take or use this feat if you have the ability to use powers (if you have a power point reserve or psi-like abilities).','Faz um teste de Vontade no lugar de Reflexos ou Fortitude contra efeitos psiônicos.',1,0,0,0),
(368,'Ataque Fantasma','ataque fantasma','Psiônico','PSI','<BBA>3|',NULL,'Your deadly strikes against incorporeal foes always find their mark.
Prerequisite: Base attack bonus +3.
Benefit: You must be psionically focused to use this feat. When you make a melee attack or a ranged attack against an incorporeal creature, you can make two rolls to check for the miss chance. If either is successful, the attack is treated as if it were made with a ghost touch weapon for the purpose of affecting the creature. Your weapon or natural weapon actually appears to become briefly incorporeal as the attack is made.','Ataques acertam criaturas incorpóreas sem chance de falha.',1,0,0,0),
(369,'Tiro Múltiplo Maior','tiro multiplo maior','Geral','GER','<TAL>392,290,388|<DES>17|<BBA>6|',NULL,'You are skilled at firing many arrows at once, even at different opponents.
Prerequisites: Dex 17, Manyshot, Point Blank Shot, Rapid Shot, base attack bonus +6.
Benefit: When you use the Manyshot feat, you can fire each arrow at a different target instead of firing all of them at the same target. You make a separate attack roll for each arrow, regardless of whether you fire them at separate targets or the same target. Your precision-based damage applies to each arrow fired, and, if you score a critical hit with more than one of the arrows, each critical hit deals critical damage.
Special: A fighter may select this feat as one of his fighter bonus feats.','Tiro Múltiplo contra alvos diferentes.',1,0,0,0),
(370,'Poder Penetrante Maior','poder penetrante maior','Psiônico','PSI','<TAL>391|',NULL,'Your powers are especially potent at breaking through power resistance.
Prerequisite: Power Penetration.
Benefit: To use this feat, you must expend your psionic focus (see the Concentration skill description). You get a +8 bonus on manifester level checks to overcome a creature''s power resistance. This bonus overlaps with the bonus from Power Penetration.','+8 para vencer a resistência a poderes.',1,0,0,0),
(371,'Especialização em Poder Maior','especializacao em poder maior','Psiônico','PSI','<TAL>394,319|',NULL,'You deal more damage with your powers.
Prerequisites: Power Specialization, Weapon Focus (ray), manifester level 12th.
Benefit: Your powers that deal damage deal an extra 2 points of damage. This damage stacks with other bonuses on damage rolls to powers, including the one from Power Specialization. The damage bonus applies only if the target or targets are within 30 feet.','+2 de dano com poderes.',1,0,0,0),
(372,'Dotação Psiônica Maior','dotacao psionica maior','Psiônico','PSI','<TAL>402|',NULL,'You can use meditation to focus your powers.
Prerequisite: Psionic Endowment.
Benefit: When you use the Psionic Endowment feat, you add +2 to the save DC of a power you manifest instead of +1.','Dote Psiônico soma +2 na CD.',1,0,0,0),
(373,'Separar Aprimorado','separar aprimorado','Guerreiro','GUE','<TAL>78|<FOR>13|',NULL,'Prerequisites: Str 13, Power Attack.
Benefit: When you strike at an object held or carried by an opponent (such as a weapon or shield), you do not provoke an attack of opportunity.
You also gain a +4 bonus on any attack roll made to attack an object held or carried by another character.
Normal: Without this feat, you provoke an attack of opportunity when you strike at an object held or carried by another character.
Special: A fighter may select Improved Sunder as one of his fighter bonus feats.','Separar sem ataque de oportunidade; +4 no teste.',1,1,0,0),
(374,'Punho Psiônico Maior','punho psionico maior','Psiônico','PSI','<TAL>403|<FOR>13|<BBA>5|',NULL,'You can charge your unarmed strike or natural weapon with additional damage potential.
Prerequisite: Str 13, Psionic Fist, base attack bonus +5.
Benefit: When you use the Psionic Fist feat, your unarmed attack or attack with a natural weapon deals an extra 4d6 points of damage instead of an extra 2d6 points.','Punho Psiônico causa +4d6 de dano.',1,0,0,0),
(375,'Tiro Psiônico Maior','tiro psionico maior','Psiônico','PSI','<TAL>290,406|<BBA>5|',NULL,'You can charge your ranged attacks with additional damage potential.
Prerequisite: Point Blank Shot, Psionic Shot, base attack bonus +5.
Benefit: When you use the Psionic Shot feat, your ranged attack deals an extra 4d6 points of damage instead of an extra 2d6 points.','Tiro Psiônico causa +4d6 de dano.',1,0,0,0),
(376,'Arma Psiônica Maior','arma psionica maior','Psiônico','PSI','<TAL>408|<FOR>13|<BBA>5|',NULL,'You can charge your melee weapon with additional damage potential.
Prerequisite: Str 13, Psionic Weapon, base attack bonus +5.
Benefit: When you use the Psionic Weapon feat, your attack with a melee weapon deals an extra 4d6 points of damage instead of an extra 2d6 points.','Arma Psiônica causa +4d6 de dano.',1,0,0,0),
(377,'Mente Hostil','mente hostil','Geral','GER','<CAR>15|',NULL,'Your mind recoils violently against those who use psionics against you.
Prerequisite: Cha 15.
Benefit: Whenever you are subject to a power from the telepathy discipline (regardless of whether the power is harmful or beneficial to you), the manifester must make a Will saving throw against a DC of 10 + 1/2 your character level + your Charisma bonus or take 2d6 points of damage.
The benefit of this feat applies only to psionic powers and psi-like abilities. This is an exception to the psionics-magic transparency rule.
Special: You cannot take or use this feat if you have the ability to use powers (if you have a power point reserve or psi-like abilities).','Quem usa telepatia contra você sofre dano.',1,0,0,0),
(378,'Gravar Pedra','gravar pedra','Criação de Item','CRI',NULL,NULL,'You can create power stones to store psionic powers.
Prerequisite: Manifester level 1st.
Benefit: You can create a power stone of any power that you know. Encoding a power stone takes one day for each 1,000 gp in its base price. The base price of a power stone is the level of the stored power x its manifester level x 25 gp. To imprint a power stone, you must spend 1/25 of this base price in XP and use up raw materials costing one-half of this base price.
Any power stone that stores a power with an XP cost also carries a commensurate cost. In addition to the costs derived from the base price, you must pay the XP when encoding the stone.','Cria pedras de poder.',1,0,1,0),
(379,'Psicocristal Aprimorado','psicocristal aprimorado','Psiônico','PSI','<TAL>395|',NULL,'You can upgrade your psicrystal.
Prerequisites: Psicrystal Affinity.
Benefit: You can implant another personality fragment in your psicrystal. You gain the benefits of both psicrystal personalities. Your psicrystal''s personality adjusts and becomes a blend between all implanted personality fragments. From now on, when determining the abilities of your psicrystal, treat your manifester level as one higher than your normal manifester level.
Special: You can gain this feat multiple times. Each time, you implant a new personality fragment in your psicrystal, from which you derive the noted benefits, and you treat your level as one higher for the purpose of determining your psicrystal''s abilities.','O psicristal recebe outra personalidade.',1,0,0,0),
(380,'Inquisidor','inquisidor','Psiônico','PSI','<SAB>13|',NULL,'You know when others lie.
Prerequisite: Wis 13.
Benefit: To use this feat, you must expend your psionic focus.
You gain a +10 bonus on a Sense Motive check to oppose a Bluff check.
You must decide whether or not to use this feat prior to making a Sense Motive check. If your check fails, or if the opponent isn''t lying, you still expend your psionic focus.','+10 em Sentir Motivação contra Blefar.',1,0,0,0),
(381,'Maximizar Poder','maximizar poder','Metapsiônico','MET',NULL,NULL,'You can manifest powers to maximum effect.
Benefit: To use this feat, you must expend your psionic focus.
You can maximize a power. All variable, numeric effects of a power modified by this feat are maximized. A maximized power deals maximum damage, cures the maximum number of hit points, affects the maximum number of targets, and so on, as appropriate. Saving throws and opposed checks are not affected, nor are powers without random variables.
Augmented powers can be maximized; a maximized augmented power deals the maximum damage (or cures the maximum hit points, and so on) of the augmented power.
An empowered and maximized power gains the separate benefits of each feat: the maximum result plus one-half the normally rolled result.
Using this feat increases the power point cost of the power by 4. The power''s total cost cannot exceed your manifester level.','Efeitos numéricos variáveis do poder são máximos.',1,0,0,0),
(382,'Salto Mental','salto mental','Psiônico','PSI','<FOR>13|<PRC>44[5]|',NULL,'You can make amazing jumps.
Prerequisite: Str 13, Jump 5 ranks.
Benefit: To use this feat, you must expend your psionic focus. You gain a +10 bonus on a Jump check.','+10 num teste de Saltar.',1,0,0,0),
(383,'Resistência Mental','resistencia mental','Geral','GER',NULL,NULL,'Your mind is armored against mental intrusion.
Prerequisite: Base Will save bonus +2.
Benefit: Against psionic attacks that do not employ an energy type to deal damage you gain damage reduction 3/-. In addition, when you are hit with ability damage (but not ability drain or ability burn damage) from a psionic attack, you take 3 points less than you would normally take.
The benefit of this feat applies only to psionic powers and psi-like abilities. This is an exception to the psionics-magic transparency rule.
Special: You cannot take or use this feat if you have the ability to use powers (if you have a power point reserve or psi-like abilities).','Redução de dano 3/- contra ataques psiônicos sem energia.',1,0,0,0),
(384,'Transferência Metamórfica','transferencia metamorfica','Psiônico','PSI','<SAB>13|',NULL,'You can gain a supernatural ability of a metamorphed form.
Prerequisite: Wis 13, manifester level 5th.
Benefit: Each time you change your form, such as through the metamorphosis power, you gain one of the new form''s supernatural abilities, if it has any.
No matter how many times you manifest the metamorphosis power on a given day, you can gain only a total of three supernatural ability transfers per day.
You gain only three uses of the metamorphic ability per day, even if the creature into which you metamorph has a higher limit on uses (You are still subject to other restrictions on the use of the ability.) The save DC to resist a supernatural ability gained through Metamorphic Transfer (if it is an attack) is 10 + your Cha modifier + 1/2 your Hit Dice.
Normal: You cannot use the supernatural abilities of creatures whose form you assume.
Special: You can gain this feat multiple times. Each time, you can gain one additional supernatural ability.','Recebe uma habilidade sobrenatural da nova forma.',1,0,0,0),
(385,'Mente sobre o Corpo','mente sobre o corpo','Geral','GER','<CON>13|',NULL,'Your ability damage heals more rapidly.
Prerequisite: Con 13.
Benefit: You heal ability damage and ability burn damage more quickly than normal. You heal a number of ability points per day equal to 1 + your Constitution bonus.
Normal: You heal ability damage and ability burn damage at a rate of 1 point per day.','Recupera dano de habilidade mais depressa.',1,0,0,0),
(386,'Mente Estreita','mente estreita','Psiônico','PSI','<SAB>13|',NULL,'Your ability to concentrate is as keen as an arrowhead, allowing you to gain your psionic focus even in the most turbulent situations.
Prerequisite: Wis 13.
Benefit: You gain a +4 bonus on Concentration checks you make to become psionically focused.','+4 em Concentração para ganhar foco psiônico.',1,0,0,0),
(387,'Mente Aberta','mente aberta','Geral','GER',NULL,NULL,'You are naturally able to reroute your memory, mind, and skill expertise.
Benefit: You immediately gain an extra 5 skill points. You spend these skill points as normal. If you spend them on a cross-class skills they count as 1/2 ranks. You cannot exceed the normal maximum ranks for your level in any skill.
Special: You can gain this feat multiple times. Each time, you immediately gain another 5 skill points.','+5 pontos de perícia.',1,0,0,0),
(388,'Tiro Rápido','tiro rapido','Guerreiro','GUE','<TAL>290|<DES>13|',NULL,'Prerequisites: Dex 13, Point Blank Shot.
Benefit: You can get one extra attack per round with a ranged weapon. The attack is at your highest base attack bonus, but each attack you make in that round (the extra one and the normal ones) takes a -2 penalty. You must use the full attack action to use this feat.
Special: A fighter may select Rapid Shot as one of his fighter bonus feats.
A 2nd-level ranger who has chosen the archery combat style is treated as having Rapid Shot, even if he does not have the prerequisites for it, but only when he is wearing light or no armor.','Um ataque à distância extra por rodada, todos a -2.',1,1,0,0),
(389,'Poder de Oportunidade','poder de oportunidade','Metapsiônico','MET',NULL,NULL,'You can make power-enhanced attacks of opportunity.
Benefit: To use this feat, you must expend your psionic focus. When you make an attack of opportunity, you can use any power you know with a range of touch, if you have at least one hand free.
Manifesting this power is an immediate action.
You cannot use this feat with a touch power whose manifesting time is longer than 1 full-round action.
Using this feat increases the power point cost of the power by 6. The power''s total cost cannot exceed your manifester level.
Normal: Attacks of opportunity can be made only with melee weapons.','Usa um poder de toque num ataque de oportunidade.',1,0,0,0),
(390,'Sobrecanalizar','sobrecanalizar','Psiônico','PSI',NULL,NULL,'You burn your life force to strengthen your powers.
Benefit: While manifesting a power, you can increase your effective manifester level by one, but in so doing you take 1d8 points of damage. At 8th level, you can choose to increase your effective manifester level by two, but you take 3d8 points of damage. At 15th level, you can increase your effective manifester level by three, but you take 5d8 points of damage.
The effective increase in manifester level increases the number of power points you can expend on a single power manifestation, as well as increasing all manifester level-dependent effects, such as range, duration, and overcoming power resistance.
Normal: Your manifester level is equal to your total levels in classes that manifest powers.','Aumenta o nível de manifestante à custa de pontos de vida.',1,0,0,0),
(391,'Poder Penetrante','poder penetrante','Psiônico','PSI',NULL,NULL,'Your powers are especially potent, breaking through power resistance more readily than normal.
Benefit: To use this feat, you must expend your psionic focus. You get a +4 bonus on manifester level checks made to overcome a creature''s power resistance.','+4 para vencer a resistência a poderes.',1,0,0,0),
(392,'Tiro Múltiplo','tiro multiplo','Guerreiro','GUE','<TAL>290,388|<DES>17|<BBA>6|',NULL,'Prerequisites: Dex 17, Point Blank Shot, Rapid Shot, base attack bonus +6
Benefit: As a standard action, you may fire two arrows at a single opponent within 30 feet. Both arrows use the same attack roll (with a -4 penalty) to determine success and deal damage normally (but see Special).
For every five points of base attack bonus you have above +6, you may add one additional arrow to this attack, to a maximum of four arrows at a base attack bonus of +16. However, each arrow after the second adds a cumulative -2 penalty on the attack roll (for a total penalty of -6 for three arrows and -8 for four).
Damage reduction and other resistances apply separately against each arrow fired.
Special: Regardless of the number of arrows you fire, you apply precision-based damage only once. If you score a critical hit, only the first arrow fired deals critical damage; all others deal regular damage.
A fighter may select Manyshot as one of his fighter bonus feats.
A 6th-level ranger who has chosen the archery combat style is treated as having Manyshot even if he does not have the prerequisites for it, but only when he is wearing light or no armor.','Dispara duas ou mais flechas em um único ataque.',1,1,0,0),
(393,'Tiro Preciso','tiro preciso','Guerreiro','GUE','<TAL>290|',NULL,'Prerequisite: Point Blank Shot.
Benefit: You can shoot or throw ranged weapons at an opponent engaged in melee without taking the standard -4 penalty on your attack roll.
Special: A fighter may select Precise Shot as one of his fighter bonus feats.','Sem penalidade de -4 ao disparar contra alvos em combate corpo a corpo.',1,1,0,0),
(394,'Especialização em Poder','especializacao em poder','Psiônico','PSI','<TAL>319|',NULL,'You deal more damage with your powers.
Prerequisites: Weapon Focus (ray), manifester level 4th.
Benefit: With rays and ranged touch attack powers that deal damage, you deal an extra 2 points of damage. If you expend your psionic focus when you manifest a ray or a ranged touch attack power that deals damage, you add your key ability bonus to the damage (instead of adding 2).','+2 de dano com raios e poderes de toque à distância.',1,0,0,0),
(395,'Afinidade com Psicocristal','afinidade com psicocristal','Psiônico','PSI',NULL,NULL,'You have created a psicrystal.
Prerequisites: Manifester level 1st.
Benefit: This feat allows you to gain a psicrystal.','Recebe um psicristal.',1,0,0,0),
(396,'Contenção em Psicocristal','contencao em psicocristal','Psiônico','PSI','<TAL>395|',NULL,'Your psicrystal has advanced enough that it can hold a psionic focus that you store within it.
Prerequisites: Psicrystal Affinity, manifester level 3rd.
Benefit: You can spend a full-round action attempting to psionically focus your psicrystal. At any time when you need to expend your psionic focus, you can expend your psicrystal''s psionic focus instead, as long as the crystal is within 5 feet of you. Psionically focusing your psicrystal works just like focusing yourself. The psicrystal cannot focus itself-only the owner can spend the time to focus the crystal.','O psicristal guarda um foco psiônico.',1,0,0,0),
(398,'Afinidade Psiônica','afinidade psionica','Geral','GER',NULL,NULL,'You have a knack for psionic endeavors.
Benefit: You get a +2 bonus on all Psicraft checks and Use Psionic Device checks.','+2 em Psicoarte e Usar Instrumento Psiônico.',1,0,0,0),
(399,'Corpo Psiônico','corpo psionico','Psiônico','PSI',NULL,NULL,'Your mind reinforces your body.
Benefit: When you take this feat, you gain 2 hit points for each psionic feat you have (including this one). Whenever you take a new psionic feat, you gain 2 more hit points.','+2 pontos de vida por talento psiônico.',1,0,0,0),
(400,'Investida Psiônica','investida psionica','Psiônico','PSI','<TAL>415|<DES>13|',NULL,'You can charge in a crooked line.
Prerequisite: Dex 13, Speed of Thought.
Benefit: To use this feat, you must expend your psionic focus. When you charge, you can make one turn of up to 90 degrees during your movement. All other restrictions on charges still apply; for instance, you cannot pass through a square that blocks or slows movement, or that contains a creature. You must have line of sight to the opponent at the start of your turn.','Faz uma curva durante a investida.',1,0,0,0),
(401,'Esquiva Psiônica','esquiva psionica','Psiônico','PSI','<TAL>184|<DES>13|',NULL,'You are proficient at dodging blows.
Prerequisite: Dex 13, Dodge.
Benefit: You must be psionically focused to use this feat. You receive a +1 dodge bonus to your Armor Class. This bonus stacks with the bonus from the Dodge feat (but only applies on attacks made by the opponent you have designated).','+1 de esquiva na CA enquanto focado.',1,0,0,0),
(402,'Dotação Psiônica','dotacao psionica','Psiônico','PSI',NULL,NULL,'You can endow your manifestations with more concentrated focus.
Benefit: To use this feat, you must expend your psionic focus. You add 1 to the save DC of a power you manifest.','+1 na CD de um poder.',1,0,0,0),
(403,'Punho Psiônico','punho psionico','Psiônico','PSI','<FOR>13|',NULL,'You can charge your unarmed strike or natural weapon with additional damage potential.
Prerequisite: Str 13.
Benefit: To use this feat, you must expend your psionic focus. Your unarmed strike or attack with a natural weapon deals an extra 2d6 points of damage.
You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','Ataque desarmado ou natural causa +2d6 de dano.',1,0,0,0),
(404,'Buraco Psiônico','buraco psionico','Geral','GER','<CON>15|',NULL,'You are anathema to psionic creatures and characters.
Prerequisite: Con 15.
Benefit: When a foe strikes you in melee combat, the foe immediately loses its psionic focus, if any. Also, if you are the target of a power, the manifester of the power must spend an additional number of power points equal to your Wisdom bonus, or the power fails (all the power points spent on the power are still lost). This extra cost does not count toward the maximum power points a manifester can spend on a single power.
Special: You cannot take or use this feat if you have the ability to use powers (if you have a power point reserve or psi-like abilities).','Quem o ataca corpo a corpo perde o foco psiônico.',1,0,0,0),
(405,'Meditação Psiônica','meditacao psionica','Psiônico','PSI','<SAB>13|<PRC>9[7]|',NULL,'You can focus your mind faster than normal, even under duress.
Prerequisite: Wis 13, Concentration 7 ranks.
Benefit: You can take a move action to become psionically focused.
Normal: A character without this feat must take a full-round action to become psionically focused.','Ganha foco psiônico com uma ação de movimento.',1,0,0,0),
(406,'Tiro Psiônico','tiro psionico','Psiônico','PSI','<TAL>290|',NULL,'You can charge your ranged attacks with additional damage potential.
Prerequisite: Point Blank Shot.
Benefit: To use this feat, you must expend your psionic focus. Your ranged attack deals +2d6 points of damage. You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','Ataque à distância causa +2d6 de dano.',1,0,0,0),
(407,'Talento Psiônico','talento psionico','Psiônico','PSI',NULL,NULL,'You gain additional power points to supplement those you already had.
Prerequisite: Having a power point reserve.
Benefit: When you take this feat for the first time, you gain 2 power points.
Special: You can take this feat multiple times. Each time you take the feat after the first time, the number of power points you gain increases by 1.','+2 pontos de poder.',1,0,0,0),
(408,'Arma Psiônica','arma psionica','Psiônico','PSI','<FOR>13|',NULL,'You can charge your melee weapon with additional damage potential.
Prerequisite: Str 13.
Benefit: To use this feat, you must expend your psionic focus.
Your attack with a melee weapon deals an extra 2d6 points of damage. You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','Ataque corpo a corpo causa +2d6 de dano.',1,0,0,0),
(409,'Acelerar Poder','acelerar poder','Metapsiônico','MET',NULL,NULL,'You can manifest a power with a moment''s thought.
Benefit: To use this feat, you must expend your psionic focus. You can quicken a power. You can perform another action, even manifest another power, in the same round that you manifest a quickened power. You can manifest only one quickened power per round. A power whose manifesting time is longer than 1 round cannot be quickened.
Using this feat increases the power point cost of the power by 6. The power''s total cost cannot exceed your manifester level.
Manifesting a quickened power does not provoke attacks of opportunity.','Manifesta o poder como ação livre.',1,0,0,0),
(410,'Metabolismo Acelerado','metabolismo acelerado','Geral','GER','<CON>13|',NULL,'Your wounds heal rapidly.
Prerequisite: Con 13.
Benefit: You naturally heal a number of hit points per day equal to the standard healing rate + double your Constitution bonus. You heal even if you do not rest. This healing replaces your normal natural healing. If you are tended successfully by someone with the Heal skill, you instead regain double the normal amount of hit points + double your Constitution bonus.','Recupera pontos de vida mais depressa.',1,0,0,0),
(411,'Ataque Imprudente','ataque imprudente','Geral','GER','<BBA>1|',NULL,'You can shift your focus from defense to offense.
Prerequisite: Base attack bonus +1.
Benefit: When you use the attack action or full attack action in melee, you can take a penalty of -4 to your Armor Class and add a +2 bonus on your melee attack roll. The bonus on attack rolls and penalty to Armor Class last until the beginning of your next turn.','-4 na CA para +2 nos ataques corpo a corpo.',1,0,0,0),
(412,'Devolver Disparo','devolver disparo','Psiônico','PSI','<TAL>290,406,365|<BBA>3|',NULL,'You can return incoming arrows, as well as crossbow bolts, spears, and other projectile or thrown weapons.
Prerequisite: Point Blank Shot, Psionic Shot, Fell Shot, base attack bonus +3.
Benefit: To use this feat, you must expend your psionic focus and have at least one hand free. Once per round when you would normally be hit by a projectile or a thrown weapon no more than one size category larger than your size, you can deflect the attack so that you take no damage from it. The attack is deflected back at your attacker, using the attack bonus of the original attack on you. You must be aware of the attack and not flat-footed. Attempting to return a shot is a free action.
Special: If you also have the Deflect Arrows feat, the deflected attack is made with the original attack bonus plus your Dexterity bonus.','Devolve projéteis ao atacante.',1,0,0,0),
(413,'Gravar Tatuagem','gravar tatuagem','Criação de Item','CRI',NULL,NULL,'You can create psionic tattoos, which store powers within their designs.
Prerequisite: Manifester level 3rd.
Benefit: You can create a psionic tattoo of any power of 3rd level or lower that you know and that targets one or more creatures. Scribing a psionic tattoo takes one day. When you create a psionic tattoo, you set the manifester level. The manifester level must be sufficient to manifest the power in question and no higher than your own level. The base price of a psionic tattoo is its power level x its manifester level x 50 gp. To scribe a tattoo, you must spend 1/25 of this base price in XP and use up raw materials (special inks, masterwork needles, and so on) costing one-half of this base price.
When you create a psionic tattoo, you make any choices that you would normally make when manifesting the power.
When its wearer physically activates the tattoo, the wearer is the target of the power.
Any psionic tattoo that stores a power with an XP cost also carries a commensurate cost. In addition to the costs derived from the base price, you must pay the XP when creating the tattoo.','Cria tatuagens psiônicas.',1,0,1,0),
(414,'Esquivar de Investida','esquivar de investida','Geral','GER','<TAL>184|<DES>13|',NULL,'You are skilled at dodging past charging opponents and taking advantage when they miss.
Prerequisite: Dex 13, Dodge.
Benefit: You get a +4 dodge bonus to Armor Class against charge attacks. If a charging opponent fails to make a successful attack against you, you gain an immediate attack of opportunity. This feat does not grant you more attacks of opportunity than you are normally allowed in a round. If you are flat-footed or otherwise denied your Dexterity bonus to Armor Class, you do not gain the benefit of this feat.','+4 de esquiva contra investidas.',1,0,0,0),
(415,'Velocidade do Pensamento','velocidade do pensamento','Psiônico','PSI','<SAB>13|',NULL,'The energy of your mind energizes the alacrity of your body.
Prerequisite: Wis 13.
Benefit: As long as you are psionically focused and not wearing heavy armor, you gain an insight bonus to your speed of 10 feet.','+3 m no deslocamento enquanto focado.',1,0,0,0),
(416,'Dividir Raio Psiônico','dividir raio psionico','Metapsiônico','MET',NULL,NULL,'You can affect two targets with a single ray.
Prerequisite: Any other metapsionic feat.
Benefit: To use this feat, you must expend your psionic focus. You can split psionic rays you manifest. The split ray affects any two targets that are both within the power''s range and within 30 feet of each other. If the ray deals damage, each target takes as much damage as a single target would take.
Using this feat increases the power point cost of the power by 2.','O raio psiônico atinge dois alvos.',1,0,0,0),
(417,'Ficar Parado','ficar parado','Geral','GER','<FOR>13|',NULL,'You can prevent foes from fleeing or closing.
Prerequisite: Str 13.
Benefit: When a foe''s movement out of a square you threaten grants you an attack of opportunity, you can give up that attack and instead attempt to stop your foe in his tracks. Make your attack of opportunity normally. If you hit your foe, he must succeed on a Reflex save against a DC of 10 + your damage roll (the opponent does not actually take damage), or immediately halt as if he had used up his move actions for the round.
Since you use the Stand Still feat in place of your attack of opportunity, you can do so only a number of times per round equal to the number of times per round you could make an attack of opportunity (normally just one).
Normal: Attacks of opportunity cannot halt your foes in their tracks.','Impede que um inimigo se mova para fora da área ameaçada.',1,0,0,0),
(418,'Talentoso','talentoso','Psiônico','PSI','<TAL>390|',NULL,'You can overchannel powers with less cost to yourself.
Prerequisite: Overchannel.
Benefit: To use this feat, you must expend your psionic focus. When manifesting a power of 3rd level or lower, you do not take damage from overchanneling.','Sobrecanalizar poderes de até 3º nível sem dano.',1,0,0,0),
(419,'Poder Gêmeo','poder gemeo','Metapsiônico','MET',NULL,NULL,'You can manifest a power simultaneously with another power just like it.
Benefit: To use this feat, you must expend your psionic focus. You can twin a power. Manifesting a power altered by this feat causes the power to take effect twice on the area or target, as if you were simultaneously manifesting the same power two times on the same location or target. Any variables in the power (such as duration, number of targets, and so on) are the same for both of the resulting powers. The target experiences all the effects of both powers individually and receives a saving throw (if applicable) for each. In some cases, such as a twinned psionic charm, failing both saving throws results in redundant effects (although, in this example, any ally of the target would have to succeed on two dispel attempts to free the target from the charm effect).
Using this feat increases the power point cost of the power by 6. The power''s total cost cannot exceed your manifester level.','Manifesta o poder duas vezes de uma vez.',1,0,0,0),
(420,'Golpe Inevitável','golpe inevitavel','Psiônico','PSI','<TAL>403|<FOR>13|<BBA>5|',NULL,'You can make an unarmed strike or use a natural weapon against your foe as if delivering a touch attack.
Prerequisite: Str 13, Psionic Fist, base attack bonus +5.
Benefit: To use this feat, you must expend your psionic focus. You can resolve your unarmed strike or attack with a natural weapon as a touch attack.
You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','Ataque desarmado ou natural resolvido como ataque de toque.',1,0,0,0),
(421,'Poder Incondicional','poder incondicional','Metapsiônico','MET',NULL,NULL,'Disabling conditions do not hold you back.
Benefit: To use this feat, you must expend your psionic focus. Your mental strength is enough to overcome some otherwise disabling conditions. You can manifest an unconditional power when you are dazed, confused, nauseated, or stunned.
Only personal powers and powers that affect your person can be manifested as unconditional powers.
Using this feat increases the power point cost of the power by 8. The power''s total cost cannot exceed your manifester level.','Manifesta poderes apesar de condições incapacitantes.',1,0,0,0),
(422,'Subir pelas Paredes','subir pelas paredes','Psiônico','PSI','<SAB>13|',NULL,'You can run on walls for brief distances.
Prerequisite: Wis 13.
Benefit: While you are psionically focused, you can take part of one of your move actions to traverse a wall or other relatively smooth vertical surface if you begin and end your move on a horizontal surface. The height you can achieve on the wall is limited only by this movement restriction. If you do not end your move on a horizontal surface, you fall prone, taking falling damage as appropriate for your distance above the ground. Treat the wall as a normal floor for the purpose of measuring your movement. Passing from floor to wall or wall to floor costs no movement; you can change surfaces freely. Opponents on the ground can make attacks of opportunity as you move up the wall.
Special: You can take other move actions in conjunction with moving along a wall. For instance, the Spring Attack feat allows you to make an attack from the wall against a foe standing on the ground who is within the area you threaten; however, if you are somehow prevented from completing your move, you fall. Likewise, you could tumble along the wall to avoid attacks of opportunity.','Corre pelas paredes enquanto focado.',1,0,0,0),
(423,'Expandir Poder','expandir poder','Metapsiônico','MET',NULL,NULL,'You can increase the area of your powers.
Benefit: To use this feat, you must expend your psionic focus. You can alter a burst, emanation, line, or spread-shaped power to increase its area. (Powers that do not have an area of one of these four sorts are not affected by this feat.) Any numeric measurements of the power''s area increase by 100%.
Using this feat increases the power point cost of the power by 4. The power''s total cost cannot exceed your manifester level.','Dobra a área do poder.',1,0,0,0),
(424,'Talento Selvagem','talento selvagem','Geral','GER',NULL,NULL,'Your mind wakes to a previously unrealized talent for psionics.
Benefit: Your latent power of psionics flares to life, conferring upon you the designation of a psionic character. As a psionic character, you gain a reserve of 2 power points and can take psionic feats, metapsionic feats, and psionic item creation feats. You do not, however, gain the ability to manifest powers simply by virtue of having this feat.','Recebe pontos de poder e se torna um personagem psiônico.',1,0,0,0),
(425,'Ataque Lacerante','ataque lacerante','Psiônico','PSI','<BBA>8|',NULL,'Your vicious attacks wound your foe.
Prerequisite: Base attack bonus +8.
Benefit: To use this feat, you must expend your psionic focus. You can make an attack with such vicious force that you wound your opponent. A wound deals 1 point of Constitution damage to your foe in addition to the usual damage dealt.
You must decide whether or not to use this feat prior to making an attack. If your attack misses, you still expend your psionic focus.','O ataque causa 1 ponto de dano de Con.',1,0,0,0),
(426,'Movimento Rápido','movimento rapido','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(427,'Analfabetismo','analfabetismo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(428,'Fúria','furia','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(429,'Esquiva Sobrenatural','esquiva sobrenatural','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(430,'Sentir Armadilhas','sentir armadilhas','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(431,'Esquiva Sobrenatural Aprimorada','esquiva sobrenatural aprimorada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(432,'Redução de Dano','reducao de dano','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(433,'Fúria Maior','furia maior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(434,'Vontade Inabalável','vontade inabalavel','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(435,'Fúria Incansável','furia incansavel','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(436,'Fúria Poderosa','furia poderosa','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(437,'Música de Bardo','musica de bardo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(438,'Conhecimento de Bardo','conhecimento de bardo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(439,'Contramúsica','contramusica','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(440,'Fascinar','fascinar','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(441,'Inspirar Coragem','inspirar coragem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(445,'Inspirar Competência','inspirar competencia','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(446,'Sugestão','sugestao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(448,'Inspirar Grandeza','inspirar grandeza','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(449,'Canção da Liberdade','cancao da liberdade','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(450,'Inspirar Heroísmo','inspirar heroismo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,PRE_REQUISITOS,BENEFICIOS,DESCRICAO,RESUMO,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE) VALUES
(453,'Sugestão em Massa','sugestao em massa','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(454,'Companheiro Animal','companheiro animal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(455,'Sentido da Natureza','sentido da natureza','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(457,'Caminho da Floresta','caminho da floresta','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(458,'Rastro Invisível','rastro invisivel','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(459,'Resistir à Tentação da Natureza','resistir a tentacao da natureza','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(460,'Imunidade a Venenos','imunidade a venenos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(461,'Mil Faces','mil faces','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(463,'Corpo Atemporal','corpo atemporal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(464,'Invocar Familiar','invocar familiar','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(465,'Ataque Furtivo','ataque furtivo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(466,'Encontrar Armadilhas','encontrar armadilhas','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(467,'Habilidade Especial','habilidade especial','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(468,'Rajada de Golpes','rajada de golpes','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(469,'Mente Tranquila','mente tranquila','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(470,'Golpe Ki','golpe ki','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(471,'Queda Lenta','queda lenta','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(472,'Pureza Corporal','pureza corporal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(473,'Integridade Corporal','integridade corporal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(474,'Corpo de Diamante','corpo de diamante','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(475,'Rajada de Golpes Maior','rajada de golpes maior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(476,'Passo Etéreo','passo etereo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(478,'Alma de Diamante','alma de diamante','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(479,'Palma Vibrante','palma vibrante','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(480,'Língua do Sol e da Lua','lingua do sol e da lua','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(481,'Corpo Vazio','corpo vazio','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(482,'Autoperfeição','autoperfeicao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(483,'Aura do Bem','aura do bem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(484,'Detectar o Mal','detectar o mal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(485,'Destruir o Mal','destruir o mal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(486,'Graça Divina','graca divina','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(487,'Cura pelas Mãos','cura pelas maos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(488,'Aura de Coragem','aura de coragem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(489,'Saúde Divina','saude divina','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(490,'Montaria Especial','montaria especial','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(491,'Remover Doença','remover doenca','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(492,'Inimigo Predileto','inimigo predileto','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(493,'Estilo de Combate Aprimorado','estilo de combate aprimorado','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(495,'Rastreador Veloz','rastreador veloz','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(496,'Maestria no Estilo de Combate','maestria no estilo de combate','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(497,'Camuflagem','camuflagem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(498,'Esconder-se em Plena Vista','esconder-se em plena vista','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(499,'Localização Sobrenatural','localizacao sobrenatural','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(500,'Bônus de Rastreamento','bonus de rastreamento','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(501,'Viagem Planar','viagem planar','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(502,'Esfera de Força','esfera de forca','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(503,'Passeio Etéreo','passeio etereo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(505,'Aprimorar Flecha','aprimorar flecha','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(506,'Imbuir Flecha','imbuir flecha','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(507,'Flecha Perseguidora','flecha perseguidora','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(509,'Flecha de Fase','flecha de fase','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(510,'Forma Selvagem de Besta Mágica','forma selvagem de besta magica','Selvagem Épico','SEL','<SAB>25|<PRC>18[27]|',NULL,'Prerequisites: Wis 25, Knowledge (nature) 27 ranks, wild shape 6/day.
Benefit: The character can use his or her normal wild shape ability to take the form of a magical beast. The size limitation is the same as the character''s limitation on animal size. The character gains all supernatural abilities of the magical beast whose form he or she takes.','Forma selvagem de besta mágica.',1,0,0,0),
(511,'Chuva de Flechas','chuva de flechas','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(512,'Flecha da Morte','flecha da morte','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(513,'Encantar Flecha','encantar flecha','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(514,'Prestidigitação à Distância','prestidigitacao a distancia','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(515,'Ataque Furtivo Improvisado','ataque furtivo improvisado','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(516,'Alta Arcana','alta arcana','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(517,'Ataque Mortal','ataque mortal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(519,'Usar Venenos','usar venenos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(520,'Magias','magias','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(521,'Resistência contra Venenos','resistencia contra venenos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(522,'Aura do Mal','aura do mal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(524,'Detectar o Bem','detectar o bem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(525,'Bênção Sombria','bencao sombria','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(526,'Destruir o Bem','destruir o bem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(527,'Comandar Mortos-Vivos','comandar mortos-vivos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(528,'Aura de Desespero','aura de desespero','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(530,'Servo Abissal','servo abissal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(531,'Invocação Planar Superior','invocacao planar superior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(532,'Naturalização','naturalizacao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(533,'Portal Duradouro','portal duradouro','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(534,'Conexão Cósmica','conexao cosmica','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(535,'Inspiração Divina','inspiracao divina','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(536,'Domínio Concedido','dominio concedido','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(538,'Destruição Adicional','destruicao adicional','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(539,'Aliado Extraplanar Maior','aliado extraplanar maior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(541,'Mão Divina','mao divina','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(542,'Aumento de Armadura Natural','aumento de armadura natural','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(543,'Aumento de Habilidade','aumento de habilidade','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(544,'Garras e Mordida','garras e mordida','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(545,'Sopro','sopro','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(546,'Sentido Cego','sentido cego','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(547,'Asas','asas','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(548,'Apoteose Dracônica','apoteose draconica','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(549,'Armadura Natural','armadura natural','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(550,'Defesa Astuta','defesa astuta','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(551,'Reação Aprimorada','reacao aprimorada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(552,'Mobilidade Aprimorada','mobilidade aprimorada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(553,'Combater com Duas Armas Perfeito','combater com duas armas perfeito','Épico','ÉPI','<TAL>118,116,115|<DES>25|',NULL,'Prerequisites: Dex 25, Greater Two-Weapon Fighting, Improved Two-Weapon Fighting, Two-Weapon Fighting.
Benefit: The character can make as many attacks with his or her off-hand weapon as with his or her primary weapon, using the same base attack bonus. The character still takes the normal penalties for fighting with two weapons.
Normal: Without this feat, a character can only get a single attack with an off-hand weapon (or two attacks with an off-hand weapon if he or she has Improved Two-Weapon Fighting, or three attacks with an off-hand weapon if he or she has Greater Two-Weapon Fighting).','Tantos ataques com a mão inábil quanto com a hábil.',1,0,0,0),
(554,'Graça','graca','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(555,'Golpe Preciso','golpe preciso','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(556,'Investida Acrobática','investida acrobatica','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(557,'Aparar Elaborado','aparar elaborado','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(558,'Postura Defensiva','postura defensiva','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(559,'Desprezar a Terra','desprezar a terra','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(560,'Golpe Oportunista','golpe oportunista','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(561,'Passo Dimensional','passo dimensional','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(562,'Flanqueador','flanqueador','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(563,'Transportador','transportador','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(564,'Passo Caprichoso','passo caprichoso','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(565,'Ataque Dimensional em Movimento','ataque dimensional em movimento','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(566,'Ação Acelerada','acao acelerada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(567,'Identidade Falsa Aprimorada','identidade falsa aprimorada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(568,'Treinamento Especializado','treinamento especializado','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(569,'Ler Pensamentos','ler pensamentos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(570,'Limpar a Mente','limpar a mente','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(571,'Sentidos Distantes','sentidos distantes','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(572,'Esquiva Sobrenatural (Habilitador)','esquiva sobrenatural (habilitador)','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(573,'Preceptor Evasivo','preceptor evasivo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(574,'Derrubar Aprimorado','derrubar aprimorado','Guerreiro','GUE','<TAL>228|<INT>13|',NULL,'Prerequisites: Int 13, Combat Expertise.
Benefit: You do not provoke an attack of opportunity when you attempt to trip an opponent while you are unarmed. You also gain a +4 bonus on your Strength check to trip your opponent.
If you trip an opponent in melee combat, you immediately get a melee attack against that opponent as if you hadn''t used your attack for the trip attempt.
Normal: Without this feat, you provoke an attack of opportunity when you attempt to trip an opponent while you are unarmed.
Special: At 6th level, a monk may select Improved Trip as a bonus feat, even if she does not have the prerequisites.
A fighter may select Improved Trip as one of his fighter bonus feats.','Derrubar sem ataque de oportunidade; +4 no teste; ataque imediato.',1,1,0,6),
(575,'Aura Protetora','aura protetora','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(576,'Ajuste de Probabilidade','ajuste de probabilidade','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(577,'Chamar de Volta','chamar de volta','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(578,'Proselitismo','proselitismo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(579,'Cura Completa','cura completa','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(580,'Domínio de Terreno','dominio de terreno','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(581,'Domínio de Terreno Planar','dominio de terreno planar','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(582,'Domínio de Terreno Aprimorado','dominio de terreno aprimorado','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(583,'Implacável','implacavel','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(586,'Forma Selvagem Colossal','forma selvagem colossal','Selvagem Épico','SEL',NULL,NULL,'Prerequisite: The ability to wild shape into a Gargantuan creature.
Benefit: The character can use his or her wild shape to take the shape of a Colossal animal.
Normal: Without this feat, a character cannot wild shape into an animal of greater than Huge size.','Forma selvagem de animal Colossal.',1,0,0,0),
(587,'Inamovível','inamovivel','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(588,'Forma Selvagem de Dragão','forma selvagem de dragao','Selvagem Épico','SEL','<SAB>30|<PRC>18[30]|',NULL,'Prerequisites: Wis 30, Knowledge (nature) 30 ranks, wild shape 6/day.
Benefit: The character may use wild shape to change into a dragon (black, blue, green, red, white, brass, bronze, copper, gold, or silver). The size limitation is the same as the character''s limitation on animal size. The character gains all extraordinary and supernatural abilities of the dragon whose form he or she takes.','Forma selvagem de dragão.',1,0,0,0),
(589,'Forma Selvagem Elemental Aprimorada','forma selvagem elemental aprimorada','Selvagem Épico','SEL','<SAB>25|',NULL,'Prerequisites: Wis 25, ability to wild shape into an elemental.
Benefit: The character''s ability to wild shape into an elemental is expanded to include all elemental creatures (not just air, earth, fire, and water elementals) of any size that the character can take when using wild shape to become an animal. The character gains all extraordinary and supernatural abilities of the elemental whose form he or she takes.
Normal: Without this feat, a character may only wild shape into a Small, Medium-size, or Large air, earth, fire, or water elemental.','Forma selvagem de qualquer elemental.',1,0,0,0),
(590,'Forma Selvagem Diminuta','forma selvagem diminuta','Selvagem Épico','SEL',NULL,NULL,'Prerequisite: Ability to wild shape into a Huge animal.
Benefit: The character can use wild shape to take the shape of a Diminutive animal.
Normal: Without this feat, a character cannot wild shape into an animal of smaller than Tiny size.','Forma selvagem de animal Diminuto.',1,0,0,0),
(591,'Forma Selvagem Minúscula','forma selvagem minuscula','Selvagem Épico','SEL',NULL,NULL,'Prerequisite: Ability to wild shape into a Diminutive creature.
Benefit: The character can use his or her wild shape to take the shape of a Fine animal.
Normal: Without this feat, a character cannot wild shape into an animal smaller than Tiny size.','Forma selvagem de animal Minúsculo.',1,0,0,0),
(592,'Ignorar Castigo','ignorar castigo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(593,'Pele Grossa','pele grossa','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(594,'Segredo','segredo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(595,'Conhecimento Arcano','conhecimento arcano','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(596,'Idioma Adicional','idioma adicional','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(598,'Conhecimento Maior','conhecimento maior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(599,'Conhecimento Verdadeiro','conhecimento verdadeiro','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(600,'Manifestação Livre','manifestacao livre','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(601,'Pontos do Psicocristal de Cognição','pontos do psicocristal de cognicao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(602,'Fonte de Poder','fonte de poder','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(603,'Invisibilidade Maior','invisibilidade maior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(604,'Prestidigitação Aprimorada','prestidigitacao aprimorada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(605,'Incorpóreo','incorporeo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(607,'Forma de Sombra','forma de sombra','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(608,'Disciplina','disciplina','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(609,'Toque Incorpóreo','toque incorporeo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(610,'Armadura Desencarnada','armadura desencarnada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(611,'Abandonar o Corpo','abandonar o corpo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(612,'Assumir Equipamento','assumir equipamento','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(613,'Assumir Semelhança','assumir semelhanca','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(615,'Força Telecinética','forca telecinetica','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(616,'Ponte Desencarnada','ponte desencarnada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(617,'Desencarnado','desencarnado','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(618,'Habilidades de Monge','habilidades de monge','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(619,'Talento Psiônico Adicional','talento psionico adicional','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(620,'Chicote de Fogo','chicote de fogo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(621,'Adaptação ao Fogo','adaptacao ao fogo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(622,'Mão em Chamas','mao em chamas','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(623,'Rajada de Fogo','rajada de fogo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(624,'Arma em Chamas','arma em chamas','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(625,'Nimbo','nimbo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(626,'Caminhar no Fogo','caminhar no fogo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(627,'Não Temer o Fogo','nao temer o fogo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(628,'Arma em Chamas Maior','arma em chamas maior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(629,'Morte pelo Calor','morte pelo calor','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(630,'Conflagração','conflagracao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(631,'Visão no Escuro','visao no escuro','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(632,'Ilusão das Sombras','ilusao das sombras','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(633,'Invocar Sombra','invocar sombra','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(634,'Salto das Sombras','salto das sombras','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(636,'Rolamento Defensivo','rolamento defensivo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(637,'Mente Escorregadia','mente escorregadia','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(638,'Sentir Inimigos','sentir inimigos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(639,'Náusea Cerebral','nausea cerebral','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(640,'Barreira Lúcida','barreira lucida','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(641,'Cegueira Cerebral','cegueira cerebral','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(642,'Romper Resistência a Poderes','romper resistencia a poderes','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(643,'Imunidade Cerebral','imunidade cerebral','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(644,'Retorno de Explosão','retorno de explosao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(645,'Lâmina Mental','lamina mental','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(648,'Ataques Múltiplos Aprimorados','ataques multiplos aprimorados','Geral','GER','<TAL>81|',NULL,'Prerequisite: Three or more natural weapons, Multiattack
Benefit: The creature''s secondary attacks with natural weapons have no penalty. They still add only one-half the creature''s Strength bonus, if any, to damage dealt.
Normal: Without this feat, the creature''s secondary natural attacks have a -5 penalty (or a -2 penalty if it has the Multiattack feat).','Ataques naturais secundários sem penalidade.',1,0,0,0),
(649,'Arremessar Lâmina Mental','arremessar lamina mental','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(651,'Golpe Psíquico','golpe psiquico','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(652,'Sacar Livre','sacar livre','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(653,'Moldar Lâmina Mental','moldar lamina mental','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(654,'Aprimorar Lâmina Mental','aprimorar lamina mental','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(655,'Vento de Lâminas','vento de laminas','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(656,'Forma Selvagem de Inseto','forma selvagem de inseto','Selvagem Épico','SEL','<PRC>18[24]|',NULL,'Prerequisites: Knowledge (nature) 24 ranks, wild shape 6/day.
Benefit: The character can use his or her normal wild shape ability to take the form of a vermin. The size limitation is the same as the character''s limitation on animal size.','Forma selvagem de inseto.',1,0,0,0),
(657,'Forma Selvagem Imensa','forma selvagem imensa','Selvagem Épico','SEL',NULL,NULL,'Prerequisite: Ability to wild shape into a Huge animal.
Benefit: The character can use your wild shape to take the shape of a Gargantuan animal.
Normal: Without this feat, a character cannot wild shape into an animal greater than Huge size.','Forma selvagem de animal Imenso.',1,0,0,0),
(658,'Faca na Alma','faca na alma','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(659,'Arremesso Múltiplo','arremesso multiplo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(660,'Aliado Aprimorado','aliado aprimorado','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(662,'Invocação Estendida','invocacao estendida','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(663,'Conjuração Contingente','conjuracao contingente','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(664,'Coorte Planar','coorte planar','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(665,'Pastor de Servos','pastor de servos','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(666,'Enfeitiçar Psiônico','enfeiticar psionico','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(667,'Dominar Psiônico','dominar psionico','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(668,'Dominação Maior','dominacao maior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(669,'Dominação Superior','dominacao superior','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(670,'Mestre Duplo','mestre duplo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(671,'Enviar Mensagem','enviar mensagem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(672,'Escudo da Ordem','escudo da ordem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(673,'Libertação','libertacao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0);
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,PRE_REQUISITOS,BENEFICIOS,DESCRICAO,RESUMO,ID_FON,ADD_GUER,ADD_MAGO,ADD_MONGE) VALUES
(674,'Arrombar','arrombar','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(675,'Âncora Dimensional','ancora dimensional','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(676,'Guardião do Portal','guardiao do portal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(677,'Jaula de Força','jaula de forca','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(678,'Prisão','prisao','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(679,'Corrente de Superioridade Pessoal','corrente de superioridade pessoal','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(680,'Corrente de Postura Defensiva','corrente de postura defensiva','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(681,'Corpo Resistente','corpo resistente','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(682,'Golpe Amplo','golpe amplo','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(683,'Corrente de Força Avassaladora','corrente de forca avassaladora','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(684,'Surto Selvagem','surto selvagem','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(685,'Enervação Psíquica','enervacao psiquica','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(686,'Evitar Toque','evitar toque','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(687,'Euforia Crescente','euforia crescente','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(688,'Mente Volátil','mente volatil','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(800,'Estilo de Combate','estilo de combate','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(1187,'Evasão Aprimorada','evasao aprimorada','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(1664,'Talento Adicional','talento adicional','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(2277,'Talento Adicional de Guerreiro','talento adicional de guerreiro','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(2432,'Talento Adicional de Mago','talento adicional de mago','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0),
(2435,'Talento Adicional de Monge','talento adicional de monge','Classe','CLA',NULL,NULL,NULL,NULL,1,0,0,0);
INSERT INTO classe (ID,CLASSE,ABREV,TIPO,DV,BBA,FORT,REFL,VONT,PRC_NIV,ATRIBUTOS,ID_FON,PAGINA,MAG_TIPO,MOD_MAG_CD,MOD_MAG_QTD,CONJ_LIST,PRE_REQUISITOS,BUSCA,INICIAL,OUTROS,DESCRICAO,ARM_SIM,ARM_COM,ARM_EXO,ARM_LEV,ARM_MED,ARM_PES,ESCUDOS) VALUES
(1,'Bárbaro','Bbr','Inicial','d12',20,'12','6','6',4,'132456',1,NULL,NULL,NULL,NULL,NULL,NULL,'barbaro','<PO>40|160</PO>',NULL,'Alignment: Any nonlawful.
Hit Die: d12.
Class Skills
The barbarian''s class skills (and the key ability for each skill) are Climb (Str), Craft (Int), Handle Animal (Cha), Intimidate (Cha), Jump (Str), Listen (Wis), Ride (Dex), Survival (Wis), and Swim (Str).
Skill Points at 1st Level: (4 + Int modifier) x4.
Skill Points at Each Additional Level: 4 + Int modifier.
Table: The Barbarian
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +1 | +2 | +0 | +0 | Fast movement, illiteracy, rage 1/day
2nd | +2 | +3 | +0 | +0 | Uncanny dodge
3rd | +3 | +3 | +1 | +1 | Trap sense +1
4th | +4 | +4 | +1 | +1 | Rage 2/day
5th | +5 | +4 | +1 | +1 | Improved uncanny dodge
6th | +6/+1 | +5 | +2 | +2 | Trap sense +2
7th | +7/+2 | +5 | +2 | +2 | Damage reduction 1/-
8th | +8/+3 | +6 | +2 | +2 | Rage 3/day
9th | +9/+4 | +6 | +3 | +3 | Trap sense +3
10th | +10/+5 | +7 | +3 | +3 | Damage reduction 2/-
11th | +11/+6/+1 | +7 | +3 | +3 | Greater rage
12th | +12/+7/+2 | +8 | +4 | +4 | Rage 4/day, trap sense +4
13th | +13/+8/+3 | +8 | +4 | +4 | Damage reduction 3/-
14th | +14/+9/+4 | +9 | +4 | +4 | Indomitable will
15th | +15/+10/+5 | +9 | +5 | +5 | Trap sense +5
16th | +16/+11/+6/+1 | +10 | +5 | +5 | Damage reduction 4/-, rage 5/day
17th | +17/+12/+7/+2 | +10 | +5 | +5 | Tireless rage
18th | +18/+13/+8/+3 | +11 | +6 | +6 | Trap sense +6
19th | +19/+14/+9/+4 | +11 | +6 | +6 | Damage reduction 5/-
20th | +20/+15/+10/+5 | +12 | +6 | +6 | Mighty rage, rage 6/day
Class Features
All of the following are class features of the barbarian.
Weapon and Armor Proficiency: A barbarian is proficient with all simple and martial weapons, light armor, medium armor, and shields (except tower shields).
Fast Movement (Ex): A barbarian''s land speed is faster than the norm for his race by +10 feet. This benefit applies only when he is wearing no armor, light armor, or medium armor and not carrying a heavy load. Apply this bonus before modifying the barbarian''s speed because of any load carried or armor worn.
Illiteracy: Barbarians are the only characters who do not automatically know how to read and write. A barbarian may spend 2 skill points to gain the ability to read and write all languages he is able to speak.
A barbarian who gains a level in any other class automatically gains literacy. Any other character who gains a barbarian level does not lose the literacy he or she already had.
Rage (Ex): A barbarian can fly into a rage a certain number of times per day. In a rage, a barbarian temporarily gains a +4 bonus to Strength, a +4 bonus to Constitution, and a +2 morale bonus on Will saves, but he takes a -2 penalty to Armor Class. The increase in Constitution increases the barbarian''s hit points by 2 points per level, but these hit points go away at the end of the rage when his Constitution score drops back to normal. (These extra hit points are not lost first the way temporary hit points are.) While raging, a barbarian cannot use any Charisma-, Dexterity-, or Intelligence-based skills (except for Balance, Escape Artist, Intimidate, and Ride), the Concentration skill, or any abilities that require patience or concentration, nor can he cast spells or activate magic items that require a command word, a spell trigger (such as a wand), or spell completion (such as a scroll) to function. He can use any feat he has except Combat Expertise, item creation feats, and metamagic feats. A fit of rage lasts for a number of rounds equal to 3 + the character''s (newly improved) Constitution modifier. A barbarian may prematurely end his rage. At the end of the rage, the barbarian loses the rage modifiers and restrictions and becomes fatigued (-2 penalty to Strength, -2 penalty to Dexterity, can''t charge or run) for the duration of the current encounter (unless he is a 17th-level barbarian, at which point this limitation no longer applies; see below).
A barbarian can fly into a rage only once per encounter. At 1st level he can use his rage ability once per day. At 4th level and every four levels thereafter, he can use it one additional time per day (to a maximum of six times per day at 20th level). Entering a rage takes no time itself, but a barbarian can do it only during his action, not in response to someone else''s action.
Uncanny Dodge (Ex): At 2nd level, a barbarian retains his Dexterity bonus to AC (if any) even if he is caught flat-footed or struck by an invisible attacker. However, he still loses his Dexterity bonus to AC if immobilized. If a barbarian already has uncanny dodge from a different class, he automatically gains improved uncanny dodge (see below) instead.
Trap Sense (Ex): Starting at 3rd level, a barbarian gains a +1 bonus on Reflex saves made to avoid traps and a +1 dodge bonus to AC against attacks made by traps. These bonuses rise by +1 every three barbarian levels thereafter (6th, 9th, 12th, 15th, and 18th level). Trap sense bonuses gained from multiple classes stack.
Improved Uncanny Dodge (Ex): At 5th level and higher, a barbarian can no longer be flanked. This defense denies a rogue the ability to sneak attack the barbarian by flanking him, unless the attacker has at least four more rogue levels than the target has barbarian levels. If a character already has uncanny dodge (see above) from a second class, the character automatically gains improved uncanny dodge instead, and the levels from the classes that grant uncanny dodge stack to determine the minimum level a rogue must be to flank the character.
Damage Reduction (Ex): At 7th level, a barbarian gains Damage Reduction. Subtract 1 from the damage the barbarian takes each time he is dealt damage from a weapon or a natural attack. At 10th level, and every three barbarian levels thereafter (13th, 16th, and 19th level), this damage reduction rises by 1 point. Damage reduction can reduce damage to 0 but not below 0.
Greater Rage (Ex): At 11th level, a barbarian''s bonuses to Strength and Constitution during his rage each increase to +6, and his morale bonus on Will saves increases to +3. The penalty to AC remains at -2.
Indomitable Will (Ex): While in a rage, a barbarian of 14th level or higher gains a +4 bonus on Will saves to resist enchantment spells. This bonus stacks with all other modifiers, including the morale bonus on Will saves he also receives during his rage.
Tireless Rage (Ex): At 17th level and higher, a barbarian no longer becomes fatigued at the end of his rage.
Mighty Rage (Ex): At 20th level, a barbarian''s bonuses to Strength and Constitution during his rage each increase to +8, and his morale bonus on Will saves increases to +4. The penalty to AC remains at -2.
Ex-Barbarians
A barbarian who becomes lawful loses the ability to rage and cannot gain more levels as a barbarian. He retains all the other benefits of the class (damage reduction, fast movement, trap sense, and uncanny dodge).','sim','sim',NULL,'sim','sim',NULL,'sim'),
(2,'Bardo','Brd','Inicial','d6',15,'6','12','12',6,'523416',1,NULL,'Arcanas','Car','Car',2,NULL,'bardo','<PO>40|160</PO>','Não Prepara','Alignment: Any nonlawful.
Hit Die: d6.
Class Skills
The bard''s class skills (and the key ability for each skill) are Appraise (Int), Balance (Dex), Bluff (Cha), Climb (Str), Concentration (Con), Craft (Int), Decipher Script (Int), Diplomacy (Cha), Disguise (Cha), Escape Artist (Dex), Gather Information (Cha), Hide (Dex), Jump (Str), Knowledge (all skills, taken individually) (Int), Listen (Wis), Move Silently (Dex), Perform (Cha), Profession (Wis), Sense Motive (Wis), Sleight of Hand (Dex), Speak Language (n/a), Spellcraft (Int), Swim (Str), Tumble (Dex), and Use Magic Device (Cha).
Skill Points at 1st Level: (6 + Int modifier) x4.
Skill Points at Each Additional Level: 6 + Int modifier.
Table: The Bard
---- Spells per Day ----
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 0 | 1st | 2nd | 3rd | 4th | 5th | 6th
1st | +0 | +0 | +2 | +2 | Bardic music, bardic knowledge, countersong, fascinate, inspire courage +1 | 2 | - | - | - | - | - | -
2nd | +1 | +0 | +3 | +3 | 3 | 0 | - | - | - | - | -
3rd | +2 | +1 | +3 | +3 | Inspire competence | 3 | 1 | - | - | - | - | -
4th | +3 | +1 | +4 | +4 | 3 | 2 | 0 | - | - | - | -
5th | +3 | +1 | +4 | +4 | 3 | 3 | 1 | - | - | - | -
6th | +4 | +2 | +5 | +5 | Suggestion | 3 | 3 | 2 | - | - | - | -
7th | +5 | +2 | +5 | +5 | 3 | 3 | 2 | 0 | - | - | -
8th | +6/+1 | +2 | +6 | +6 | Inspire courage +2 | 3 | 3 | 3 | 1 | - | - | -
9th | +6/+1 | +3 | +6 | +6 | Inspire greatness | 3 | 3 | 3 | 2 | - | - | -
10th | +7/+2 | +3 | +7 | +7 | 3 | 3 | 3 | 2 | 0 | - | -
11th | +8/+3 | +3 | +7 | +7 | 3 | 3 | 3 | 3 | 1 | - | -
12th | +9/+4 | +4 | +8 | +8 | Song of freedom | 3 | 3 | 3 | 3 | 2 | - | -
13th | +9/+4 | +4 | +8 | +8 | 3 | 3 | 3 | 3 | 2 | 0 | -
14th | +10/+5 | +4 | +9 | +9 | Inspire courage +3 | 4 | 3 | 3 | 3 | 3 | 1 | -
15th | +11/+6/+1 | +5 | +9 | +9 | Inspire heroics | 4 | 4 | 3 | 3 | 3 | 2 | -
16th | +12/+7/+2 | +5 | +10 | +10 | 4 | 4 | 4 | 3 | 3 | 2 | 0
17th | +12/+7/+2 | +5 | +10 | +10 | 4 | 4 | 4 | 4 | 3 | 3 | 1
18th | +13/+8/+3 | +6 | +11 | +11 | mass suggestion | 4 | 4 | 4 | 4 | 4 | 3 | 2
19th | +14/+9/+4 | +6 | +11 | +11 | 4 | 4 | 4 | 4 | 4 | 4 | 3
20th | +15/+10/+5 | +6 | +12 | +12 | Inspire courage +4 | 4 | 4 | 4 | 4 | 4 | 4 | 4
Table: Bard Spells Known
----- Spells Known -----
Level | 0 | 1st | 2nd | 3rd | 4th | 5th | 6th
1st | 4 | - | - | - | - | - | -
2nd | 5 | 2 | - | - | - | - | -
3rd | 6 | 3 | - | - | - | - | -
4th | 6 | 3 | 2 | - | - | - | -
5th | 6 | 4 | 3 | - | - | - | -
6th | 6 | 4 | 3 | - | - | - | -
7th | 6 | 4 | 4 | 2 | - | - | -
8th | 6 | 4 | 4 | 3 | - | - | -
9th | 6 | 4 | 4 | 3 | - | - | -
10th | 6 | 4 | 4 | 4 | 2 | - | -
11th | 6 | 4 | 4 | 4 | 3 | - | -
12th | 6 | 4 | 4 | 4 | 3 | - | -
13th | 6 | 4 | 4 | 4 | 4 | 2 | -
14th | 6 | 4 | 4 | 4 | 4 | 3 | -
15th | 6 | 4 | 4 | 4 | 4 | 3 | -
16th | 6 | 5 | 4 | 4 | 4 | 4 | 2
17th | 6 | 5 | 5 | 4 | 4 | 4 | 3
18th | 6 | 5 | 5 | 5 | 4 | 4 | 3
19th | 6 | 5 | 5 | 5 | 5 | 4 | 4
20th | 6 | 5 | 5 | 5 | 5 | 5 | 4
1 Provided the bard has a high enough Charisma score to have a bonus spell of this level.
Class Features
All of the following are class features of the bard.
Weapon and Armor Proficiency: A bard is proficient with all simple weapons, plus the longsword, rapier, sap, short sword, shortbow, and whip. Bards are proficient with light armor and shields (except tower shields). A bard can cast bard spells while wearing light armor without incurring the normal arcane spell failure chance. However, like any other arcane spellcaster, a bard wearing medium or heavy armor or using a shield incurs a chance of arcane spell failure if the spell in question has a somatic component (most do). A multiclass bard still incurs the normal arcane spell failure chance for arcane spells received from other classes.
Spells: A bard casts arcane spells, which are drawn from the bard spell list. He can cast any spell he knows without preparing it ahead of time. Every bard spell has a verbal component (singing, reciting, or music). To learn or cast a spell, a bard must have a Charisma score equal to at least 10 + the spell. The Difficulty Class for a saving throw against a bard''s spell is 10 + the spell level + the bard''s Charisma modifier.
Like other spellcasters, a bard can cast only a certain number of spells of each spell level per day. His base daily spell allotment is given on Table: The Bard. In addition, he receives bonus spells per day if he has a high Charisma score. When Table: Bard Spells Known indicates that the bard gets 0 spells per day of a given spell level, he gains only the bonus spells he would be entitled to based on his Charisma score for that spell level.
The bard''s selection of spells is extremely limited. A bard begins play knowing four 0-level spells of your choice. At most new bard levels, he gains one or more new spells, as indicated on Table: Bard Spells Known. (Unlike spells per day, the number of spells a bard knows is not affected by his Charisma score; the numbers on Table: Bard Spells Known are fixed.)
Upon reaching 5th level, and at every third bard level after that (8th, 11th, and so on), a bard can choose to learn a new spell in place of one he already knows. In effect, the bard ''loses'' the old spell in exchange for the new one. The new spell''s level must be the same as that of the spell being exchanged, and it must be at least two levels lower than the highest-level bard spell the bard can cast. A bard may swap only a single spell at any given level, and must choose whether or not to swap the spell at the same time that he gains new spells known for the level.
As noted above, a bard need not prepare his spells in advance. He can cast any spell he knows at any time, assuming he has not yet used up his allotment of spells per day for the spell''s level.
Bardic Knowledge: A bard may make a special bardic knowledge check with a bonus equal to his bard level + his Intelligence modifier to see whether he knows some relevant information about local notable people, legendary items, or noteworthy places. (If the bard has 5 or more ranks in Knowledge (history), he gains a +2 bonus on this check.)
A successful bardic knowledge check will not reveal the powers of a magic item but may give a hint as to its general function. A bard may not take 10 or take 20 on this check; this sort of knowledge is essentially random.
DC | Type of Knowledge
10 | Common, known by at least a substantial minority drinking; common legends of the local population.
20 | Uncommon but available, known by only a few people legends.
25 | Obscure, known by few, hard to come by.
30 | Extremely obscure, known by very few, possibly forgotten by most who once knew it, possibly known only by those who don''t understand the significance of the knowledge.
Bardic Music: Once per day per bard level, a bard can use his song or poetics to produce magical effects on those around him (usually including himself, if desired). While these abilities fall under the category of bardic music and the descriptions discuss singing or playing instruments, they can all be activated by reciting poetry, chanting, singing lyrical songs, singing melodies, whistling, playing an instrument, or playing an instrument in combination with some spoken performance. Each ability requires both a minimum bard level and a minimum number of ranks in the Perform skill to qualify; if a bard does not have the required number of ranks in at least one Perform skill, he does not gain the bardic music ability until he acquires the needed ranks.
Starting a bardic music effect is a standard action. Some bardic music abilities require concentration, which means the bard must take a standard action each round to maintain the ability. Even while using bardic music that doesn''t require concentration, a bard cannot cast spells, activate magic items by spell completion (such as scrolls), or activate magic items by magic word (such as wands). Just as for casting a spell with a verbal component, a deaf bard has a 20% chance to fail when attempting to use bardic music. If he fails, the attempt still counts against his daily limit.
Countersong (Su): A bard with 3 or more ranks in a Perform skill can use his music or poetics to counter magical effects that depend on sound (but not spells that simply have verbal components). Each round of the countersong, he makes a Perform check. Any creature within 30 feet of the bard (including the bard himself ) that is affected by a sonic or language-dependent magical attack may use the bard''s Perform check result in place of its saving throw if, after the saving throw is rolled, the Perform check result proves to be higher. If a creature within range of the countersong is already under the effect of a noninstantaneous sonic or language-dependent magical attack, it gains another saving throw against the effect each round it hears the countersong, but it must use the bard''s Perform check result for the save. Countersong has no effect against effects that don''t allow saves. The bard may keep up the countersong for 10 rounds.
Fascinate (Sp): A bard with 3 or more ranks in a Perform skill can use his music or poetics to cause one or more creatures to become fascinated with him. Each creature to be fascinated must be within 90 feet, able to see and hear the bard, and able to pay attention to him. The bard must also be able to see the creature. The distraction of a nearby combat or other dangers prevents the ability from working. For every three levels a bard attains beyond 1st, he can target one additional creature with a single use of this ability.
To use the ability, a bard makes a Perform check. His check result is the DC for each affected creature''s Will save against the effect. If a creature''s saving throw succeeds, the bard cannot attempt to fascinate that creature again for 24 hours. If its saving throw fails, the creature sits quietly and listens to the song, taking no other actions, for as long as the bard continues to play and concentrate (up to a maximum of 1 round per bard level). While fascinated, a target takes a -4 penalty on skill checks made as reactions, such as Listen and Spot checks. Any potential threat requires the bard to make another Perform check and allows the creature a new saving throw against a DC equal to the new Perform check result.
Any obvious threat, such as someone drawing a weapon, casting a spell, or aiming a ranged weapon at the target, automatically breaks the effect. fascinate is an enchantment (compulsion), mind-affecting ability.
Inspire Courage (Su): A bard with 3 or more ranks in a Perform skill can use song or poetics to inspire courage in his allies (including himself ), bolstering them against fear and improving their combat abilities. To be affected, an ally must be able to hear the bard sing. The effect lasts for as long as the ally hears the bard sing and for 5 rounds thereafter. An affected ally receives a +1 morale bonus on saving throws against charm and fear effects and a +1 morale bonus on attack and weapon damage rolls. At 8th level, and every six bard levels thereafter, this bonus increases by 1 (+2 at 8th, +3 at 14th, and +4 at 20th). Inspire courage is a mind-affecting ability.
Inspire Competence (Su): A bard of 3rd level or higher with 6 or more ranks in a Perform skill can use his music or poetics to help an ally succeed at a task. The ally must be within 30 feet and able to see and hear the bard. The bard must also be able to see the ally.
The ally gets a +2 competence bonus on skill checks with a particular skill as long as he or she continues to hear the bard''s music. Certain uses of this ability are infeasible. The effect lasts as long as the bard concentrates, up to a maximum of 2 minutes. A bard can''t inspire competence in himself. Inspire competence is a mind-affecting ability.
Suggestion (Sp): A bard of 6th level or higher with 9 or more ranks in a Perform skill can make a Suggestion (as the spell) to a creature that he has already fascinated (see above). Using this ability does not break the bard''s concentration on the fascinate effect, nor does it allow a second saving throw against the fascinate effect.
Making a Suggestion doesn''t count against a bard''s daily limit on bardic music performances. A Will saving throw (DC 10 + 1/2 bard''s level + bard''s Cha modifier) negates the effect. This ability affects only a single creature (but see mass suggestion, below). Suggestion is an enchantment (compulsion), mind-affecting, language dependent ability.
Inspire Greatness (Su): A bard of 9th level or higher with 12 or more ranks in a Perform skill can use music or poetics to inspire greatness in himself or a single willing ally within 30 feet, granting him or her extra fighting capability. For every three levels a bard attains beyond 9th, he can target one additional ally with a single use of this ability (two at 12th level, three at 15th, four at 18th). To inspire greatness, a bard must sing and an ally must hear him sing. The effect lasts for as long as the ally hears the bard sing and for 5 rounds thereafter. A creature inspired with greatness gains 2 bonus Hit Dice (d10s), the commensurate number of temporary hit points (apply the target''s Constitution modifier, if any, to these bonus Hit Dice), a +2 competence bonus on attack rolls, and a +1 competence bonus on Fortitude saves. The bonus Hit Dice count as regular Hit Dice for determining the effect of spells that are Hit Dice dependant. Inspire greatness is a mind-affecting ability.
Song of Freedom (Sp): A bard of 12th level or higher with 15 or more ranks in a Perform skill can use music or poetics to create an effect equivalent to the break enchantment spell (caster level equals the character''s bard level). Using this ability requires 1 minute of uninterrupted concentration and music, and it functions on a single target within 30 feet. A bard can''t use song of freedom on himself.
Inspire Heroics (Su): A bard of 15th level or higher with 18 or more ranks in a Perform skill can use music or poetics to inspire tremendous heroism in himself or a single willing ally within 30 feet. For every three bard levels the character attains beyond 15th, he can inspire heroics in one additional creature. To inspire heroics, a bard must sing and an ally must hear the bard sing for a full round. A creature so inspired gains a +4 morale bonus on saving throws and a +4 dodge bonus to AC. The effect lasts for as long as the ally hears the bard sing and for up to 5 rounds thereafter. Inspire heroics is a mind-affecting ability.
Mass Suggestion (Sp): This ability functions like suggestion, above, except that a bard of 18th level or higher with 21 or more ranks in a Perform skill can make the Suggestion simultaneously to any number of creatures that he has already fascinated (see above). Mass suggestion is an enchantment (compulsion), mind-affecting, language-dependent ability.
Ex-Bards
A bard who becomes lawful in alignment cannot progress in levels as a bard, though he retains all his bard abilities.','sim','lista','lista','sim',NULL,NULL,'sim'),
(3,'Clérigo','Clr','Inicial','d8',15,'12','6','12',2,'452613',1,NULL,'Divinas','Sab','Sab',3,NULL,'clerigo','<PO>50|200</PO>',NULL,'Alignment: A cleric''s alignment must be within one step of his deity''s (that is, it may be one step away on either the lawful-chaotic axis or the good-evil axis, but not both). A cleric may not be neutral unless his deity''s alignment is also neutral.
Hit Die: d8.
Class Skills
The cleric''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Heal (Wis), Knowledge (arcana) (Int), Knowledge (history) (Int), Knowledge (religion) (Int), Knowledge (the planes) (Int), Profession (Wis), and Spellcraft (Int).
Domains and Class Skills: A cleric who chooses the Animal or Plant domain adds Knowledge (nature) (Int) to the cleric class skills listed above. A cleric who chooses the Knowledge domain adds all Knowledge (Int) skills to the list. A cleric who chooses the Travel domain adds Survival (Wis) to the list. A cleric who chooses the Trickery domain adds Bluff (Cha), Disguise (Cha), and Hide (Dex) to the list. See Deity, Domains, and Domain Spells, below, for more information.
Skill Points at 1st Level: (2 + Int modifier) x4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Cleric
-------- Spells per Day 1 --------
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 0 | 1st | 2nd | 3rd | 4th | 5th | 6th | 7th | 8th | 9th
1st | +0 | +2 | +0 | +2 | Turn or rebuke undead | 3 | 1+1 | - | - | - | - | - | - | - | -
2nd | +1 | +3 | +0 | +3 | 4 | 2+1 | - | - | - | - | - | - | - | -
3rd | +2 | +3 | +1 | +3 | 4 | 2+1 | 1+1 | - | - | - | - | - | - | -
4th | +3 | +4 | +1 | +4 | 5 | 3+1 | 2+1 | - | - | - | - | - | - | -
5th | +3 | +4 | +1 | +4 | 5 | 3+1 | 2+1 | 1+1 | - | - | - | - | - | -
6th | +4 | +5 | +2 | +5 | 5 | 3+1 | 3+1 | 2+1 | - | - | - | - | - | -
7th | +5 | +5 | +2 | +5 | 6 | 4+1 | 3+1 | 2+1 | 1+1 | - | - | - | - | -
8th | +6/+1 | +6 | +2 | +6 | 6 | 4+1 | 3+1 | 3+1 | 2+1 | - | - | - | - | -
9th | +6/+1 | +6 | +3 | +6 | 6 | 4+1 | 4+1 | 3+1 | 2+1 | 1+1 | - | - | - | -
10th | +7/+2 | +7 | +3 | +7 | 6 | 4+1 | 4+1 | 3+1 | 3+1 | 2+1 | - | - | - | -
11th | +8/+3 | +7 | +3 | +7 | 6 | 5+1 | 4+1 | 4+1 | 3+1 | 2+1 | 1+1 | - | - | -
12th | +9/+4 | +8 | +4 | +8 | 6 | 5+1 | 4+1 | 4+1 | 3+1 | 3+1 | 2+1 | - | - | -
13th | +9/+4 | +8 | +4 | +8 | 6 | 5+1 | 5+1 | 4+1 | 4+1 | 3+1 | 2+1 | 1+1 | - | -
14th | +10/+5 | +9 | +4 | +9 | 6 | 5+1 | 5+1 | 4+1 | 4+1 | 3+1 | 3+1 | 2+1 | - | -
15th | +11/+6/+1 | +9 | +5 | +9 | 6 | 5+1 | 5+1 | 5+1 | 4+1 | 4+1 | 3+1 | 2+1 | 1+1 | -
16th | +12/+7/+2 | +10 | +5 | +10 | 6 | 5+1 | 5+1 | 5+1 | 4+1 | 4+1 | 3+1 | 3+1 | 2+1 | -
17th | +12/+7/+2 | +10 | +5 | +10 | 6 | 5+1 | 5+1 | 5+1 | 5+1 | 4+1 | 4+1 | 3+1 | 2+1 | 1+1
18th | +13/+8/+3 | +11 | +6 | +11 | 6 | 5+1 | 5+1 | 5+1 | 5+1 | 4+1 | 4+1 | 3+1 | 3+1 | 2+1
19th | +14/+9/+4 | +11 | +6 | +11 | 6 | 5+1 | 5+1 | 5+1 | 5+1 | 5+1 | 4+1 | 4+1 | 3+1 | 3+1
20th | +15/+10/+5 | +12 | +6 | +12 | 6 | 5+1 | 5+1 | 5+1 | 5+1 | 5+1 | 4+1 | 4+1 | 4+1 | 4+1
1 In addition to the stated number of spells per day for 1st- through 9th-level spells, a cleric gets a domain spell for each spell level, starting at 1st. The ''+1'' in the entries on this table represents that spell. Domain spells are in addition to any bonus spells the cleric may receive for having a high Wisdom score.
Class Features
All of the following are class features of the cleric.
Weapon and Armor Proficiency: Clerics are proficient with all simple weapons, with all types of armor (light, medium, and heavy), and with shields (except tower shields).
A cleric who chooses the War domain receives the Weapon Focus feat related to his deity''s weapon as a bonus feat. He also receives the appropriate Martial Weapon Proficiency feat as a bonus feat, if the weapon falls into that category.
Aura (Ex): A cleric of a chaotic, evil, good, or lawful deity has a particularly powerful aura corresponding to the deity''s alignment (see the detect evil spell for details). Clerics who don''t worship a specific deity but choose the Chaotic, Evil, Good, or Lawful domain have a similarly powerful aura of the corresponding alignment.
Spells: A cleric casts divine spells, which are drawn from the cleric spell list. However, his alignment may restrict him from casting certain spells opposed to his moral or ethical beliefs; see Chaotic, Evil, Good, and Lawful Spells, below. A cleric must choose and prepare his spells in advance (see below).
To prepare or cast a spell, a cleric must have a Wisdom score equal to at least 10 + the spell level. The Difficulty Class for a saving throw against a cleric''s spell is 10 + the spell level + the cleric''s Wisdom modifier.
Like other spellcasters, a cleric can cast only a certain number of spells of each spell level per day. His base daily spell allotment is given on Table: The Cleric. In addition, he receives bonus spells per day if he has a high Wisdom score. A cleric also gets one domain spell of each spell level he can cast, starting at 1st level. When a cleric prepares a spell in a domain spell slot, it must come from one of his two domains (see Deities, Domains, and Domain Spells, below).
Clerics meditate or pray for their spells. Each cleric must choose a time at which he must spend 1 hour each day in quiet contemplation or supplication to regain his daily allotment of spells. Time spent resting has no effect on whether a cleric can prepare spells. A cleric may prepare and cast any spell on the cleric spell list, provided that he can cast spells of that level, but he must choose which spells to prepare during his daily meditation.
Deity, Domains, and Domain Spells: A cleric''s deity influences his alignment, what magic he can perform, his values, and how others see him. A cleric chooses two domains from among those belonging to his deity. A cleric can select an alignment domain (Chaos, Evil, Good, or Law) only if his alignment matches that domain.
If a cleric is not devoted to a particular deity, he still selects two domains to represent his spiritual inclinations and abilities. The restriction on alignment domains still applies.
Each domain gives the cleric access to a domain spell at each spell level he can cast, from 1st on up, as well as a granted power. The cleric gets the granted powers of both the domains selected.
With access to two domain spells at a given spell level, a cleric prepares one or the other each day in his domain spell slot. If a domain spell is not on the cleric spell list, a cleric can prepare it only in his domain spell slot.
Spontaneous Casting: A good cleric (or a neutral cleric of a good deity) can channel stored spell energy into healing spells that the cleric did not prepare ahead of time. The cleric can ''lose'' any prepared spell that is not a domain spell in order to cast any cure spell of the same spell level or lower (a cure spell is any spell with ''cure'' in its name).
An evil cleric (or a neutral cleric of an evil deity), can''t convert prepared spells to cure spells but can convert them to inflict spells (an inflict spell is one with ''inflict'' in its name).
A cleric who is neither good nor evil and whose deity is neither good nor evil can convert spells to either cure spells or inflict spells (player''s choice). Once the player makes this choice, it cannot be reversed. This choice also determines whether the cleric turns or commands undead (see below).
Chaotic, Evil, Good, and Lawful Spells: A cleric can''t cast spells of an alignment opposed to his own or his deity''s (if he has one). Spells associated with particular alignments are indicated by the chaos, evil, good, and law descriptors in their spell descriptions.
Turn or Rebuke Undead (Su): Any cleric, regardless of alignment, has the power to affect undead creatures by channeling the power of his faith through his holy (or unholy) symbol (see Turn or Rebuke Undead).
A good cleric (or a neutral cleric who worships a good deity) can turn or destroy undead creatures. An evil cleric (or a neutral cleric who worships an evil deity) instead rebukes or commands such creatures. A neutral cleric of a neutral deity must choose whether his turning ability functions as that of a good cleric or an evil cleric. Once this choice is made, it cannot be reversed. This decision also determines whether the cleric can cast spontaneous cure or inflict spells (see above).
A cleric may attempt to turn undead a number of times per day equal to 3 + his Charisma modifier. A cleric with 5 or more ranks in Knowledge (religion) gets a +2 bonus on turning checks against undead.
Bonus Languages: A cleric''s bonus language options include Celestial, Abyssal, and Infernal (the languages of good, chaotic evil, and lawful evil outsiders, respectively). These choices are in addition to the bonus languages available to the character because of his race.
Ex-Clerics
A cleric who grossly violates the code of conduct required by his god loses all spells and class features, except for armor and shield proficiencies and proficiency with simple weapons. He cannot thereafter gain levels as a cleric of that god until he atones (see the atonement spell description).','sim',NULL,NULL,'sim','sim','sim','sim'),
(4,'Druida','Drd','Inicial','d8',15,'12','6','12',4,'453612',1,NULL,'Divinas','Sab','Sab',4,NULL,'druida','<PO>20|80</PO>',NULL,'Alignment: Neutral good, lawful neutral, neutral, chaotic neutral, or neutral evil.
Hit Die: d8.
Class Skills
The druid''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Handle Animal (Cha), Heal (Wis), Knowledge (nature) (Int), Listen (Wis), Profession (Wis), Ride (Dex), Spellcraft (Int), Spot (Wis), Survival (Wis), and Swim (Str).
Skill Points at 1st Level: (4 + Int modifier) x4.
Skill Points at Each Additional Level: 4 + Int modifier.
Table: The Druid
-------- Spells per Day --------
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 0 | 1st | 2nd | 3rd | 4th | 5th | 6th | 7th | 8th | 9th
1st | +0 | +2 | +0 | +2 | Animal companion, nature sense, wild empathy | 3 | 1 | - | - | - | - | - | - | - | -
2nd | +1 | +3 | +0 | +3 | Woodland stride | 4 | 2 | - | - | - | - | - | - | - | -
3rd | +2 | +3 | +1 | +3 | Trackless step | 4 | 2 | 1 | - | - | - | - | - | - | -
4th | +3 | +4 | +1 | +4 | Resist nature''s lure | 5 | 3 | 2 | - | - | - | - | - | - | -
5th | +3 | +4 | +1 | +4 | Wild shape (1/day) | 5 | 3 | 2 | 1 | - | - | - | - | - | -
6th | +4 | +5 | +2 | +5 | Wild shape (2/day) | 5 | 3 | 3 | 2 | - | - | - | - | - | -
7th | +5 | +5 | +2 | +5 | Wild shape (3/day) | 6 | 4 | 3 | 2 | 1 | - | - | - | - | -
8th | +6/+1 | +6 | +2 | +6 | Wild shape (Large) | 6 | 4 | 3 | 3 | 2 | - | - | - | - | -
9th | +6/+1 | +6 | +3 | +6 | Venom immunity | 6 | 4 | 4 | 3 | 2 | 1 | - | - | - | -
10th | +7/+2 | +7 | +3 | +7 | Wild shape (4/day) | 6 | 4 | 4 | 3 | 3 | 2 | - | - | - | -
11th | +8/+3 | +7 | +3 | +7 | Wild shape (Tiny) | 6 | 5 | 4 | 4 | 3 | 2 | 1 | - | - | -
12th | +9/+4 | +8 | +4 | +8 | Wild shape (plant) | 6 | 5 | 4 | 4 | 3 | 3 | 2 | - | - | -
13th | +9/+4 | +8 | +4 | +8 | A thousand faces | 6 | 5 | 5 | 4 | 4 | 3 | 2 | 1 | - | -
14th | +10/+5 | +9 | +4 | +9 | Wild shape (5/day) | 6 | 5 | 5 | 4 | 4 | 3 | 3 | 2 | - | -
15th | +11/+6/+1 | +9 | +5 | +9 | Timeless body, wild shape (Huge) | 6 | 5 | 5 | 5 | 4 | 4 | 3 | 2 | 1 | -
16th | +12/+7/+2 | +10 | +5 | +10 | Wild shape (elemental 1/day) | 6 | 5 | 5 | 5 | 4 | 4 | 3 | 3 | 2 | -
17th | +12/+7/+2 | +10 | +5 | +10 | 6 | 5 | 5 | 5 | 5 | 4 | 4 | 3 | 2 | 1
18th | +13/+8/+3 | +11 | +6 | +11 | Wild shape (6/day, elemental 2/day) | 6 | 5 | 5 | 5 | 5 | 4 | 4 | 3 | 3 | 2
19th | +14/+9/+4 | +11 | +6 | +11 | 6 | 5 | 5 | 5 | 5 | 5 | 4 | 4 | 3 | 3
20th | +15/+10/+5 | +12 | +6 | +12 | Wild shape (elemental 3/day, Huge elemental) | 6 | 5 | 5 | 5 | 5 | 5 | 4 | 4 | 4 | 4
Class Features
All of the following are class features of the druid.
Weapon and Armor Proficiency: Druids are proficient with the following weapons: club, dagger, dart, quarterstaff, scimitar, sickle, shortspear, sling, and spear. They are also proficient with all natural attacks (claw, bite, and so forth) of any form they assume with wild shape (see below).
Druids are proficient with light and medium armor but are prohibited from wearing metal armor; thus, they may wear only padded, leather, or hide armor. (A druid may also wear wooden armor that has been altered by the ironwood spell so that it functions as though it were steel. See the ironwood spell description) Druids are proficient with shields (except tower shields) but must use only wooden ones.
A druid who wears prohibited armor or carries a prohibited shield is unable to cast druid spells or use any of her supernatural or spell-like class abilities while doing so and for 24 hours thereafter.
Spells: A druid casts divine spells, which are drawn from the druid spell list. Her alignment may restrict her from casting certain spells opposed to her moral or ethical beliefs; see Chaotic, Evil, Good, and Lawful Spells, below. A druid must choose and prepare her spells in advance (see below).
To prepare or cast a spell, the druid must have a Wisdom score equal to at least 10 + the spell level. The Difficulty Class for a saving throw against a druid''s spell is 10 + the spell level + the druid''s Wisdom modifier.
Like other spellcasters, a druid can cast only a certain number of spells of each spell level per day. Her base daily spell allotment is given on Table: The Druid. In addition, she receives bonus spells per day if she has a high Wisdom score. She does not have access to any domain spells or granted powers, as a cleric does.
A druid prepares and casts spells the way a cleric does, though she cannot lose a prepared spell to cast a cure spell in its place (but see Spontaneous Casting, below). A druid may prepare and cast any spell on the druid spell list, provided that she can cast spells of that level, but she must choose which spells to prepare during her daily meditation.
Spontaneous Casting: A druid can channel stored spell energy into summoning spells that she hasn''t prepared ahead of time. She can ''lose'' a prepared spell in order to cast any summon nature''s ally spell of the same level or lower. Chaotic, Evil, Good, and Lawful Spells: A druid can''t cast spells of an alignment opposed to her own or her deity''s (if she has one). Spells associated with particular alignments are indicated by the chaos, evil, good, and law descriptors in their spell descriptions.
Bonus Languages: A druid''s bonus language options include Sylvan, the language of woodland creatures. This choice is in addition to the bonus languages available to the character because of her race.
A druid also knows Druidic, a secret language known only to druids, which she learns upon becoming a 1st-level druid. Druidic is a free language for a druid; that is, she knows it in addition to her regular allotment of languages and it doesn''t take up a language slot. Druids are forbidden to teach this language to nondruids.
Druidic has its own alphabet.
Animal Companion (Ex): A druid may begin play with an animal companion selected from the following list: badger, camel, dire rat, dog, riding dog, eagle, hawk, horse (light or heavy), owl, pony, snake (Small or Medium viper), or wolf. If the campaign takes place wholly or partly in an aquatic environment, the following creatures are also available: crocodile, porpoise, Medium shark, and squid. This animal is a loyal companion that accompanies the druid on her adventures as appropriate for its kind.
A 1st-level druid''s companion is completely typical for its kind except as noted below. As a druid advances in level, the animal''s power increases as shown on the table. If a druid releases her companion from service, she may gain a new one by performing a ceremony requiring 24 uninterrupted hours of prayer. This ceremony can also replace an animal companion that has perished.
A druid of 4th level or higher may select from alternative lists of animals (see below). Should she select an animal companion from one of these alternative lists, the creature gains abilities as if the character''s druid level were lower than it actually is. Subtract the value indicated in the appropriate list header from the character''s druid level and compare the result with the druid level entry on the table to determine the animal companion''s powers. (If this adjustment would reduce the druid''s effective level to 0 or lower, she can''t have that animal as a companion.)
Nature Sense (Ex): A druid gains a +2 bonus on Knowledge (nature) and Survival checks.
Wild Empathy (Ex): A druid can improve the attitude of an animal. This ability functions just like a Diplomacy check made to improve the attitude of a person. The druid rolls 1d20 and adds her druid level and her Charisma modifier to determine the wild empathy check result.
The typical domestic animal has a starting attitude of indifferent, while wild animals are usually unfriendly.
To use wild empathy, the druid and the animal must be able to study each other, which means that they must be within 30 feet of one another under normal conditions. Generally, influencing an animal in this way takes 1 minute but, as with influencing people, it might take more or less time.
A druid can also use this ability to influence a magical beast with an Intelligence score of 1 or 2, but she takes a -4 penalty on the check.
Woodland Stride (Ex): Starting at 2nd level, a druid may move through any sort of undergrowth (such as natural thorns, briars, overgrown areas, and similar terrain) at her normal speed and without taking damage or suffering any other impairment. However, thorns, briars, and overgrown areas that have been magically manipulated to impede motion still affect her.
Trackless Step (Ex): Starting at 3rd level, a druid leaves no trail in natural surroundings and cannot be tracked. She may choose to leave a trail if so desired.
Resist Nature''s Lure (Ex): Starting at 4th level, a druid gains a +4 bonus on saving throws against the spell-like abilities of fey.
Wild Shape (Su): At 5th level, a druid gains the ability to turn herself into any Small or Medium animal and back again once per day. Her options for new forms include all creatures with the animal type. This ability functions like the polymorph spell, except as noted here. The effect lasts for 1 hour per druid level, or until she changes back. Changing form (to animal or back) is a standard action and doesn''t provoke an attack of opportunity.
The form chosen must be that of an animal the druid is familiar with.
A druid loses her ability to speak while in animal form because she is limited to the sounds that a normal, untrained animal can make, but she can communicate normally with other animals of the same general grouping as her new form. (The normal sound a wild parrot makes is a squawk, so changing to this form does not permit speech.)
A druid can use this ability more times per day at 6th, 7th, 10th, 14th, and 18th level, as noted on Table: The Druid. In addition, she gains the ability to take the shape of a Large animal at 8th level, a Tiny animal at 11th level, and a Huge animal at 15th level.
The new form''s Hit Dice can''t exceed the character''s druid level.
At 12th level, a druid becomes able to use wild shape to change into a plant creature with the same size restrictions as for animal forms. (A druid can''t use this ability to take the form of a plant that isn''t a creature.)
At 16th level, a druid becomes able to use wild shape to change into a Small, Medium, or Large elemental (air, earth, fire, or water) once per day. These elemental forms are in addition to her normal wild shape usage. In addition to the normal effects of wild shape, the druid gains all the elemental''s extraordinary, supernatural, and spell-like abilities. She also gains the elemental''s feats for as long as she maintains the wild shape, but she retains her own creature type.
At 18th level, a druid becomes able to assume elemental form twice per day, and at 20th level she can do so three times per day. At 20th level, a druid may use this wild shape ability to change into a Huge elemental.
Venom Immunity (Ex): At 9th level, a druid gains immunity to all poisons.
A Thousand Faces (Su): At 13th level, a druid gains the ability to change her appearance at will, as if using the alter self spell, but only while in her normal form.
Timeless Body (Ex): After attaining 15th level, a druid no longer takes ability score penalties for aging and cannot be magically aged. Any penalties she may have already incurred, however, remain in place.
Bonuses still accrue, and the druid still dies of old age when her time is up.
Ex-Druids
A druid who ceases to revere nature, changes to a prohibited alignment, or teaches the Druidic language to a nondruid loses all spells and druid abilities (including her animal companion, but not including weapon, armor, and shield proficiencies). She cannot thereafter gain levels as a druid until she atones (see the atonement spell description).
The Druid''s Animal Companion
A druid''s animal companion is different from a normal animal of its kind in many ways. A druid''s animal companion is superior to a normal animal of its kind and has special powers, as described below.
Class Level | Bonus HD | Natural Armor Adj. | Str/Dex Adj. | Bonus Tricks | Special
1st-2nd | +0 | +0 | +0 | 1 | Link, share spells
3rd-5th | +2 | +2 | +1 | 2 | Evasion
6th-8th | +4 | +4 | +2 | 3 | Devotion
9th-11th | +6 | +6 | +3 | 4 | Multiattack
12th-14th | +8 | +8 | +4 | 5
15th-17th | +10 | +10 | +5 | 6 | Improved evasion
18th-20th | +12 | +12 | +6 | 7
Animal Companion Basics: Use the base statistics for a creature of the companion''s kind, but make the following changes.
Class Level: The character''s druid level. The druid''s class levels stack with levels of any other classes that are entitled to an animal companion for the purpose of determining the companion''s abilities and the alternative lists available to the character.
Bonus HD: Extra eight-sided (d8) Hit Dice, each of which gains a Constitution modifier, as normal. Remember that extra Hit Dice improve the animal companion''s base attack and base save bonuses. An animal companion''s base attack bonus is the same as that of a druid of a level equal to the animal''s HD. An animal companion has good Fortitude and Reflex saves (treat it as a character whose level equals the animal''s HD). An animal companion gains additional skill points and feats for bonus HD as normal for advancing a monster''s Hit Dice.
Natural Armor Adj.: The number noted here is an improvement to the animal companion''s existing natural armor bonus.
Str/Dex Adj.: Add this value to the animal companion''s Strength and Dexterity scores.
Bonus Tricks: The value given in this column is the total number of ''bonus'' tricks that the animal knows in addition to any that the druid might choose to teach it (see the Handle Animal skill). These bonus tricks don''t require any training time or Handle Animal checks, and they don''t count against the normal limit of tricks known by the animal. The druid selects these bonus tricks, and once selected, they can''t be changed.
Link (Ex): A druid can handle her animal companion as a free action, or push it as a move action, even if she doesn''t have any ranks in the Handle Animal skill. The druid gains a +4 circumstance bonus on all wild empathy checks and Handle Animal checks made regarding an animal companion.
Share Spells (Ex): At the druid''s option, she may have any spell (but not any spell-like ability) she casts upon herself also affect her animal companion. The animal companion must be within 5 feet of her at the time of casting to receive the benefit. If the spell or effect has a duration other than instantaneous, it stops affecting the animal companion if the companion moves farther than 5 feet away and will not affect the animal again, even if it returns to the druid before the duration expires.
Additionally, the druid may cast a spell with a target of ''You'' on her animal companion (as a touch range spell) instead of on herself. A druid and her animal companion can share spells even if the spells normally do not affect creatures of the companion''s type (animal).
Evasion (Ex): If an animal companion is subjected to an attack that normally allows a Reflex saving throw for half damage, it takes no damage if it makes a successful saving throw.
Devotion (Ex): An animal companion gains a +4 morale bonus on Will saves against enchantment spells and effects.
Multiattack: An animal companion gains Multiattack as a bonus feat if it has three or more natural attacks and does not already have that feat. If it does not have the requisite three or more natural attacks, the animal companion instead gains a second attack with its primary natural weapon, albeit at a -5 penalty.
Improved Evasion (Ex): When subjected to an attack that normally allows a Reflex saving throw for half damage, an animal companion takes no damage if it makes a successful saving throw and only half damage if the saving throw fails.
Alternative Animal Companions
A druid of sufficiently high level can select her animal companion from one of the following lists, applying the indicated adjustment to the druid''s level (in parentheses) for purposes of determining the companion''s characteristics and special abilities.
4th Level or Higher (Level -3)
Ape (animal)
Bear, black (animal)
Bison (animal)
Boar (animal)
Cheetah (animal)
Crocodile (animal)1
Dire badger
Dire bat
Dire weasel
Leopard (animal)
Lizard, monitor (animal)
Shark, Large1 (animal)
Snake, constrictor (animal)
Snake, Large viper (animal)
Wolverine (animal)
7th Level or Higher (Level -6)
Bear, brown (animal)
Dire wolverine
Crocodile, giant (animal)
Deinonychus (dinosaur)
Dire ape
Dire boar
Dire wolf
Elasmosaurus1 (dinosaur)
Lion (animal)
Rhinoceros (animal)
Snake, Huge viper (animal)
Tiger (animal)
10th Level or Higher (Level -9)
Bear, polar (animal)
Dire lion
Megaraptor (dinosaur)
Shark, Huge1 (animal)
Snake, giant constrictor (animal)
Whale, orca1 (animal)
13th Level or Higher (Level -12)
Dire bear
Elephant (animal)
Octopus, giant1 (animal)
16th Level or Higher (Level -15)
Dire shark1
Dire tiger
Squid, giant1 (animal)
Triceratops (dinosaur)
Tyrannosaurus (dinosaur)
1 Available only in an aquatic environment.','lista','lista',NULL,'sim','sim',NULL,'sim'),
(5,'Feiticeiro','Fet','Inicial','d4',10,'6','6','12',2,'542631',1,NULL,'Arcanas','Car','Car',5,NULL,'feiticeiro','<PO>30|120</PO>','Não Prepara','Alignment: Any.
Hit Die: d4.
Class Skills
The sorcerer''s class skills (and the key ability for each skill) are Bluff (Cha), Concentration (Con), Craft (Int), Knowledge (arcana) (Int), Profession (Wis), and Spellcraft (Int).
Skill Points at 1st Level: (2 + Int modifier) x 4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Sorcerer
-----------Spells per Day---------
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 0 | 1st | 2nd | 3rd | 4th | 5th | 6th | 7th | 8th | 9th
1st | +0 | +0 | +0 | +2 | Summon familiar | 5 | 3 | - | - | - | - | - | - | - | -
2nd | +1 | +0 | +0 | +3 | 6 | 4 | - | - | - | - | - | - | - | -
3rd | +1 | +1 | +1 | +3 | 6 | 5 | - | - | - | - | - | - | - | -
4th | +2 | +1 | +1 | +4 | 6 | 6 | 3 | - | - | - | - | - | - | -
5th | +2 | +1 | +1 | +4 | 6 | 6 | 4 | - | - | - | - | - | - | -
6th | +3 | +2 | +2 | +5 | 6 | 6 | 5 | 3 | - | - | - | - | - | -
7th | +3 | +2 | +2 | +5 | 6 | 6 | 6 | 4 | - | - | - | - | - | -
8th | +4 | +2 | +2 | +6 | 6 | 6 | 6 | 5 | 3 | - | - | - | - | -
9th | +4 | +3 | +3 | +6 | 6 | 6 | 6 | 6 | 4 | - | - | - | - | -
10th | +5 | +3 | +3 | +7 | 6 | 6 | 6 | 6 | 5 | 3 | - | - | - | -
11th | +5 | +3 | +3 | +7 | 6 | 6 | 6 | 6 | 6 | 4 | - | - | - | -
12th | +6/+1 | +4 | +4 | +8 | 6 | 6 | 6 | 6 | 6 | 5 | 3 | - | - | -
13th | +6/+1 | +4 | +4 | +8 | 6 | 6 | 6 | 6 | 6 | 6 | 4 | - | - | -
14th | +7/+2 | +4 | +4 | +9 | 6 | 6 | 6 | 6 | 6 | 6 | 5 | 3 | - | -
15th | +7/+2 | +5 | +5 | +9 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 4 | - | -
16th | +8/+3 | +5 | +5 | +10 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 5 | 3 | -
17th | +8/+3 | +5 | +5 | +10 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 4 | -
18th | +9/+4 | +6 | +6 | +11 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 5 | 3
19th | +9/+4 | +6 | +6 | +11 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 4
20th | +10/+5 | +6 | +6 | +12 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 6 | 6
Table: Sorcerer Spells Known
-------- Spells Known ---------
Level | 0 | 1st | 2nd | 3rd | 4th | 5th | 6th | 7th | 8th | 9th
1st | 4 | 2 | - | - | - | - | - | - | - | -
2nd | 5 | 2 | - | - | - | - | - | - | - | -
3rd | 5 | 3 | - | - | - | - | - | - | - | -
4th | 6 | 3 | 1 | - | - | - | - | - | - | -
5th | 6 | 4 | 2 | - | - | - | - | - | - | -
6th | 7 | 4 | 2 | 1 | - | - | - | - | - | -
7th | 7 | 5 | 3 | 2 | - | - | - | - | - | -
8th | 8 | 5 | 3 | 2 | 1 | - | - | - | - | -
9th | 8 | 5 | 4 | 3 | 2 | - | - | - | - | -
10th | 9 | 5 | 4 | 3 | 2 | 1 | - | - | - | -
11th | 9 | 5 | 5 | 4 | 3 | 2 | - | - | - | -
12th | 9 | 5 | 5 | 4 | 3 | 2 | 1 | - | - | -
13th | 9 | 5 | 5 | 4 | 4 | 3 | 2 | - | - | -
14th | 9 | 5 | 5 | 4 | 4 | 3 | 2 | 1 | - | -
15th | 9 | 5 | 5 | 4 | 4 | 4 | 3 | 2 | - | -
16th | 9 | 5 | 5 | 4 | 4 | 4 | 3 | 2 | 1 | -
17th | 9 | 5 | 5 | 4 | 4 | 4 | 3 | 3 | 2 | -
18th | 9 | 5 | 5 | 4 | 4 | 4 | 3 | 3 | 2 | 1
19th | 9 | 5 | 5 | 4 | 4 | 4 | 3 | 3 | 3 | 2
20th | 9 | 5 | 5 | 4 | 4 | 4 | 3 | 3 | 3 | 3
Class Features
All of the following are class features of the sorcerer.
Weapon and Armor Proficiency: Sorcerers are proficient with all simple weapons. They are not proficient with any type of armor or shield. Armor of any type interferes with a sorcerer''s gestures, which can cause his spells with somatic components to fail.
Spells: A sorcerer casts arcane spells which are drawn primarily from the sorcerer/wizard spell list. He can cast any spell he knows without preparing it ahead of time, the way a wizard or a cleric must (see below).
To learn or cast a spell, a sorcerer must have a Charisma score equal to at least 10 + the spell level. The Difficulty Class for a saving throw against a sorcerer''s spell is 10 + the spell level + the sorcerer''s Charisma modifier.
Like other spellcasters, a sorcerer can cast only a certain number of spells of each spell level per day. His base daily spell allotment is given on Table: The Sorcerer. In addition, he receives bonus spells per day if he has a high Charisma score.
A sorcerer''s selection of spells is extremely limited. A sorcerer begins play knowing four 0-level spells and two 1st-level spells of your choice. At each new sorcerer level, he gains one or more new spells, as indicated on Table: Sorcerer Spells Known. (Unlike spells per day, the number of spells a sorcerer knows is not affected by his Charisma score; the numbers on Table: Sorcerer Spells Known are fixed.) These new spells can be common spells chosen from the sorcerer/wizard spell list, or they can be unusual spells that the sorcerer has gained some understanding of by study. The sorcerer can''t use this method of spell acquisition to learn spells at a faster rate, however.
Upon reaching 4th level, and at every even-numbered sorcerer level after that (6th, 8th, and so on), a sorcerer can choose to learn a new spell in place of one he already knows. In effect, the sorcerer ''loses'' the old spell in exchange for the new one. The new spell''s level must be the same as that of the spell being exchanged, and it must be at least two levels lower than the highest-level sorcerer spell the sorcerer can cast. A sorcerer may swap only a single spell at any given level, and must choose whether or not to swap the spell at the same time that he gains new spells known for the level.
Unlike a wizard or a cleric, a sorcerer need not prepare his spells in advance. He can cast any spell he knows at any time, assuming he has not yet used up his spells per day for that spell level. He does not have to decide ahead of time which spells he''ll cast.
Familiar: A sorcerer can obtain a familiar (see below). Doing so takes 24 hours and uses up magical materials that cost 100 gp. A familiar is a magical beast that resembles a small animal and is unusually tough and intelligent. The creature serves as a companion and servant.
The sorcerer chooses the kind of familiar he gets. As the sorcerer advances in level, his familiar also increases in power.
If the familiar dies or is dismissed by the sorcerer, the sorcerer must attempt a DC 15 Fortitude saving throw. Failure means he loses 200 experience points per sorcerer level; success reduces the loss to one-half that amount. However, a sorcerer''s experience point total can never go below 0 as the result of a familiar''s demise or dismissal. A slain or dismissed familiar cannot be replaced for a year and day. A slain familiar can be raised from the dead just as a character can be, and it does not lose a level or a Constitution point when this happy event occurs.
A character with more than one class that grants a familiar may have only one familiar at a time.','sim',NULL,NULL,NULL,NULL,NULL,NULL),
(6,'Guerreiro','Gue','Inicial','d10',20,'12','6','6',2,'132645',1,NULL,NULL,NULL,NULL,NULL,NULL,'guerreiro','<PO>60|240</PO>',NULL,'Alignment: Any.
Hit Die: d10.
Class Skills
The fighter''s class skills (and the key ability for each skill) are Climb (Str), Craft (Int), Handle Animal (Cha), Intimidate (Cha), Jump (Str), Ride (Dex), and Swim (Str).
Skill Points at 1st Level: (2 + Int modifier) x4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Fighter
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +1 | +2 | +0 | +0 | Bonus feat
2nd | +2 | +3 | +0 | +0 | Bonus feat
3rd | +3 | +3 | +1 | +1
4th | +4 | +4 | +1 | +1 | Bonus feat
5th | +5 | +4 | +1 | +1
6th | +6/+1 | +5 | +2 | +2 | Bonus feat
7th | +7/+2 | +5 | +2 | +2
8th | +8/+3 | +6 | +2 | +2 | Bonus feat
9th | +9/+4 | +6 | +3 | +3
10th | +10/+5 | +7 | +3 | +3 | Bonus feat
11th | +11/+6/+1 | +7 | +3 | +3
12th | +12/+7/+2 | +8 | +4 | +4 | Bonus feat
13th | +13/+8/+3 | +8 | +4 | +4
14th | +14/+9/+4 | +9 | +4 | +4 | Bonus feat
15th | +15/+10/+5 | +9 | +5 | +5
16th | +16/+11/+6/+1 | +10 | +5 | +5 | Bonus feat
17th | +17/+12/+7/+2 | +10 | +5 | +5
18th | +18/+13/+8/+3 | +11 | +6 | +6 | Bonus feat
19th | +19/+14/+9/+4 | +11 | +6 | +6
20th | +20/+15/+10/+5 | +12 | +6 | +6 | Bonus feat
Class Features
All of the following are class features of the fighter.
Weapon and Armor Proficiency: A fighter is proficient with all simple and martial weapons and with all armor (heavy, medium, and light) and shields (including tower shields).
Bonus Feats: At 1st level, a fighter gets a bonus combat-oriented feat in addition to the feat that any 1st-level character gets and the bonus feat granted to a human character. The fighter gains an additional bonus feat at 2nd level and every two fighter levels thereafter (4th, 6th, 8th, 10th, 12th, 14th, 16th, 18th, and 20th). These bonus feats must be drawn from the feats noted as fighter bonus feats. A fighter must still meet all prerequisites for a bonus feat, including ability score and base attack bonus minimums.
These bonus feats are in addition to the feat that a character of any class gets from advancing levels. A fighter is not limited to the list of fighter bonus feats when choosing these feats.','sim','sim',NULL,'sim','sim','sim','tod'),
(7,'Ladino','Lad','Inicial','d6',15,'6','12','6',8,'416235',1,NULL,NULL,NULL,NULL,NULL,NULL,'ladino','<PO>50|200</PO>',NULL,'Alignment: Any.
Hit Die: d6.
Class Skills
The rogue''s class skills (and the key ability for each skill) are Appraise (Int), Balance (Dex), Bluff (Cha), Climb (Str), Craft (Int), Decipher Script (Int), Diplomacy (Cha), Disable Device (Int), Disguise (Cha), Escape Artist (Dex), Forgery (Int), Gather Information (Cha), Hide (Dex), Intimidate (Cha), Jump (Str), Knowledge (local) (Int), Listen (Wis), Move Silently (Dex), Open Lock (Dex), Perform (Cha), Profession (Wis), Search (Int), Sense Motive (Wis), Sleight of Hand (Dex), Spot (Wis), Swim (Str), Tumble (Dex), Use Magic Device (Cha), and Use Rope (Dex).
Skill Points at 1st Level: (8 + Int modifier) x4.
Skill Points at Each Additional Level: 8 + Int modifier.
Table: The Rogue
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +0 | +0 | +2 | +0 | Sneak attack +1d6, trapfinding
2nd | +1 | +0 | +3 | +0 | Evasion
3rd | +2 | +1 | +3 | +1 | Sneak attack +2d6, trap sense +1
4th | +3 | +1 | +4 | +1 | Uncanny dodge
5th | +3 | +1 | +4 | +1 | Sneak attack +3d6
6th | +4 | +2 | +5 | +2 | Trap sense +2
7th | +5 | +2 | +5 | +2 | Sneak attack +4d6
8th | +6/+1 | +2 | +6 | +2 | Improved uncanny dodge
9th | +6/+1 | +3 | +6 | +3 | Sneak attack +5d6, trap sense +3
10th | +7/+2 | +3 | +7 | +3 | Special ability
11th | +8/+3 | +3 | +7 | +3 | Sneak attack +6d6
12th | +9/+4 | +4 | +8 | +4 | Trap sense +4
13th | +9/+4 | +4 | +8 | +4 | Sneak attack +7d6, special ability
14th | +10/+5 | +4 | +9 | +4 | -
15th | +11/+6/+1 | +5 | +9 | +5 | Sneak attack +8d6, trap sense +5
16th | +12/+7/+2 | +5 | +10 | +5 | Special ability
17th | +12/+7/+2 | +5 | +10 | +5 | Sneak attack +9d6
18th | +13/+8/+3 | +6 | +11 | +6 | Trap sense +6
19th | +14/+9/+4 | +6 | +11 | +6 | Sneak attack +10d6, special ability
20th | +15/+10/+5 | +6 | +12 | +6 | -
Class Features
All of the following are class features of the rogue.
Weapon and Armor Proficiency: Rogues are proficient with all simple weapons, plus the hand crossbow, rapier, sap, shortbow, and short sword. Rogues are proficient with light armor, but not with shields.
Sneak Attack: If a rogue can catch an opponent when he is unable to defend himself effectively from her attack, she can strike a vital spot for extra damage.
The rogue''s attack deals extra damage any time her target would be denied a Dexterity bonus to AC (whether the target actually has a Dexterity bonus or not), or when the rogue flanks her target. This extra damage is 1d6 at 1st level, and it increases by 1d6 every two rogue levels thereafter. Should the rogue score a critical hit with a sneak attack, this extra damage is not multiplied.
Ranged attacks can count as sneak attacks only if the target is within 30 feet.
With a sap (blackjack) or an unarmed strike, a rogue can make a sneak attack that deals nonlethal damage instead of lethal damage. She cannot use a weapon that deals lethal damage to deal nonlethal damage in a sneak attack, not even with the usual -4 penalty.
A rogue can sneak attack only living creatures with discernible anatomies-undead, constructs, oozes, plants, and incorporeal creatures lack vital areas to attack. Any creature that is immune to critical hits is not vulnerable to sneak attacks. The rogue must be able to see the target well enough to pick out a vital spot and must be able to reach such a spot. A rogue cannot sneak attack while striking a creature with concealment or striking the limbs of a creature whose vitals are beyond reach.
Trapfinding: Rogues (and only rogues) can use the Search skill to locate traps when the task has a Difficulty Class higher than 20.
Finding a nonmagical trap has a DC of at least 20, or higher if it is well hidden. Finding a magic trap has a DC of 25 + the level of the spell used to create it.
Rogues (and only rogues) can use the Disable Device skill to disarm magic traps. A magic trap generally has a DC of 25 + the level of the spell used to create it.
A rogue who beats a trap''s DC by 10 or more with a Disable Device check can study a trap, figure out how it works, and bypass it (with her party) without disarming it.
Evasion (Ex): At 2nd level and higher, a rogue can avoid even magical and unusual attacks with great agility. If she makes a successful Reflex saving throw against an attack that normally deals half damage on a successful save, she instead takes no damage. Evasion can be used only if the rogue is wearing light armor or no armor. A helpless rogue does not gain the benefit of evasion.
Trap Sense (Ex): At 3rd level, a rogue gains an intuitive sense that alerts her to danger from traps, giving her a +1 bonus on Reflex saves made to avoid traps and a +1 dodge bonus to AC against attacks made by traps. These bonuses rise to +2 when the rogue reaches 6th level, to +3 when she reaches 9th level, to +4 when she reaches 12th level, to +5 at 15th, and to +6 at 18th level.
Trap sense bonuses gained from multiple classes stack.
Uncanny Dodge (Ex): Starting at 4th level, a rogue can react to danger before her senses would normally allow her to do so. She retains her Dexterity bonus to AC (if any) even if she is caught flat-footed or struck by an invisible attacker. However, she still loses her Dexterity bonus to AC if immobilized.
If a rogue already has uncanny dodge from a different class she automatically gains improved uncanny dodge (see below) instead.
Improved Uncanny Dodge (Ex): A rogue of 8th level or higher can no longer be flanked.
This defense denies another rogue the ability to sneak attack the character by flanking her, unless the attacker has at least four more rogue levels than the target does.
If a character already has uncanny dodge (see above) from a second class, the character automatically gains improved uncanny dodge instead, and the levels from the classes that grant uncanny dodge stack to determine the minimum rogue level required to flank the character.
Special Abilities: On attaining 10th level, and at every three levels thereafter (13th, 16th, and 19th), a rogue gains a special ability of her choice from among the following options.
Crippling Strike (Ex): A rogue with this ability can sneak attack opponents with such precision that her blows weaken and hamper them. An opponent damaged by one of her sneak attacks also takes 2 points of Strength damage. Ability points lost to damage return on their own at the rate of 1 point per day for each damaged ability.
Defensive Roll (Ex): The rogue can roll with a potentially lethal blow to take less damage from it than she otherwise would. Once per day, when she would be reduced to 0 or fewer hit points by damage in combat (from a weapon or other blow, not a spell or special ability), the rogue can attempt to roll with the damage. To use this ability, the rogue must attempt a Reflex saving throw (DC = damage dealt). If the save succeeds, she takes only half damage from the blow; if it fails, she takes full damage. She must be aware of the attack and able to react to it in order to execute her defensive roll-if she is denied her Dexterity bonus to AC, she can''t use this ability. Since this effect would not normally allow a character to make a Reflex save for half damage, the rogue''s evasion ability does not apply to the defensive roll.
Improved Evasion (Ex): This ability works like evasion, except that while the rogue still takes no damage on a successful Reflex saving throw against attacks henceforth she henceforth takes only half damage on a failed save. A helpless rogue does not gain the benefit of improved evasion.
Opportunist (Ex): Once per round, the rogue can make an attack of opportunity against an opponent who has just been struck for damage in melee by another character. This attack counts as the rogue''s attack of opportunity for that round. Even a rogue with the Combat Reflexes feat can''t use the opportunist ability more than once per round.
Skill Mastery: The rogue becomes so certain in the use of certain skills that she can use them reliably even under adverse conditions.
Upon gaining this ability, she selects a number of skills equal to 3 + her Intelligence modifier. When making a skill check with one of these skills, she may take 10 even if stress and distractions would normally prevent her from doing so. A rogue may gain this special ability multiple times, selecting additional skills for it to apply to each time.
Slippery Mind (Ex): This ability represents the rogue''s ability to wriggle free from magical effects that would otherwise control or compel her. If a rogue with slippery mind is affected by an enchantment spell or effect and fails her saving throw, she can attempt it again 1 round later at the same DC. She gets only this one extra chance to succeed on her saving throw.
Feat: A rogue may gain a bonus feat in place of a special ability.','sim','lista','lista','sim',NULL,NULL,NULL),
(8,'Mago','Mag','Inicial','d4',10,'6','6','12',2,'542163',1,NULL,'Arcanas','Int','Int',8,NULL,'mago','<PO>30|120</PO>',NULL,'Alignment: Any.
Hit Die: d4.
Class Skills
The wizard''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Decipher Script (Int), Knowledge (all skills, taken individually) (Int), Profession (Wis), and Spellcraft (Int). See Chapter 4: Skills for skill descriptions.
Skill Points at 1st Level: (2 + Int modifier) x4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Wizard
---------- Spells per Day ---------
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 0 | 1st | 2nd | 3rd | 4th | 5th | 6th | 7th | 8th | 9th
1st | +0 | +0 | +0 | +2 | Summon familiar, Scribe Scroll | 3 | 1 | - | - | - | - | - | - | - | -
2nd | +1 | +0 | +0 | +3 | 4 | 2 | - | - | - | - | - | - | - | -
3rd | +1 | +1 | +1 | +3 | 4 | 2 | 1 | - | - | - | - | - | - | -
4th | +2 | +1 | +1 | +4 | 4 | 3 | 2 | - | - | - | - | - | - | -
5th | +2 | +1 | +1 | +4 | Bonus feat | 4 | 3 | 2 | 1 | - | - | - | - | - | -
6th | +3 | +2 | +2 | +5 | 4 | 3 | 3 | 2 | - | - | - | - | - | -
7th | +3 | +2 | +2 | +5 | 4 | 4 | 3 | 2 | 1 | - | - | - | - | -
8th | +4 | +2 | +2 | +6 | 4 | 4 | 3 | 3 | 2 | - | - | - | - | -
9th | +4 | +3 | +3 | +6 | 4 | 4 | 4 | 3 | 2 | 1 | - | - | - | -
10th | +5 | +3 | +3 | +7 | Bonus feat | 4 | 4 | 4 | 3 | 3 | 2 | - | - | - | -
11th | +5 | +3 | +3 | +7 | 4 | 4 | 4 | 4 | 3 | 2 | 1 | - | - | -
12th | +6/+1 | +4 | +4 | +8 | 4 | 4 | 4 | 4 | 3 | 3 | 2 | - | - | -
13th | +6/+1 | +4 | +4 | +8 | 4 | 4 | 4 | 4 | 4 | 3 | 2 | 1 | - | -
14th | +7/+2 | +4 | +4 | +9 | 4 | 4 | 4 | 4 | 4 | 3 | 3 | 2 | - | -
15th | +7/+2 | +5 | +5 | +9 | Bonus feat | 4 | 4 | 4 | 4 | 4 | 4 | 3 | 2 | 1 | -
16th | +8/+3 | +5 | +5 | +10 | 4 | 4 | 4 | 4 | 4 | 4 | 3 | 3 | 2 | -
17th | +8/+3 | +5 | +5 | +10 | 4 | 4 | 4 | 4 | 4 | 4 | 4 | 3 | 2 | 1
18th | +9/+4 | +6 | +6 | +11 | 4 | 4 | 4 | 4 | 4 | 4 | 4 | 3 | 3 | 2
19th | +9/+4 | +6 | +6 | +11 | 4 | 4 | 4 | 4 | 4 | 4 | 4 | 4 | 3 | 3
20th | +10/+5 | +6 | +6 | +12 | Bonus feat | 4 | 4 | 4 | 4 | 4 | 4 | 4 | 4 | 4 | 4
Class Features
All of the following are class features of the wizard.
Weapon and Armor Proficiency: Wizards are proficient with the club, dagger, heavy crossbow, light crossbow, and quarterstaff, but not with any type of armor or shield. Armor of any type interferes with a wizard''s movements, which can cause her spells with somatic components to fail.
Spells: A wizard casts arcane spells which are drawn from the sorcerer/wizard spell list. A wizard must choose and prepare her spells ahead of time (see below).
To learn, prepare, or cast a spell, the wizard must have an Intelligence score equal to at least 10 + the spell level. The Difficulty Class for a saving throw against a wizard''s spell is 10 + the spell level + the wizard''s Intelligence modifier.
Like other spellcasters, a wizard can cast only a certain number of spells of each spell level per day. Her base daily spell allotment is given on Table: The Wizard. In addition, she receives bonus spells per day if she has a high Intelligence score.
Unlike a bard or sorcerer, a wizard may know any number of spells. She must choose and prepare her spells ahead of time by getting a good night''s sleep and spending 1 hour studying her spellbook. While studying, the wizard decides which spells to prepare.
Bonus Languages: A wizard may substitute Draconic for one of the bonus languages available to the character because of her race.
Familiar: A wizard can obtain a familiar in exactly the same manner as a sorcerer can. See the sorcerer description and the information on Familiars below for details.
Scribe Scroll: At 1st level, a wizard gains Scribe Scroll as a bonus feat.
Bonus Feats: At 5th, 10th, 15th, and 20th level, a wizard gains a bonus feat. At each such opportunity, she can choose a metamagic feat, an item creation feat, or Spell Mastery. The wizard must still meet all prerequisites for a bonus feat, including caster level minimums.
These bonus feats are in addition to the feat that a character of any class gets from advancing levels. The wizard is not limited to the categories of item creation feats, metamagic feats, or Spell Mastery when choosing these feats.
Spellbooks: A wizard must study her spellbook each day to prepare her spells. She cannot prepare any spell not recorded in her spellbook, except for read magic, which all wizards can prepare from memory.
A wizard begins play with a spellbook containing all 0-level wizard spells (except those from her prohibited school or schools, if any; see School Specialization, below) plus three 1st-level spells of your choice. For each point of Intelligence bonus the wizard has, the spellbook holds one additional 1st-level spell of your choice. At each new wizard level, she gains two new spells of any spell level or levels that she can cast (based on her new wizard level) for her spellbook. At any time, a wizard can also add spells found in other wizards'' spellbooks to her own.
School Specialization
A school is one of eight groupings of spells, each defined by a common theme. If desired, a wizard may specialize in one school of magic (see below). Specialization allows a wizard to cast extra spells from her chosen school, but she then never learns to cast spells from some other schools.
A specialist wizard can prepare one additional spell of her specialty school per spell level each day. She also gains a +2 bonus on Spellcraft checks to learn the spells of her chosen school.
The wizard must choose whether to specialize and, if she does so, choose her specialty at 1st level. At this time, she must also give up two other schools of magic (unless she chooses to specialize in divination; see below), which become her prohibited schools.
A wizard can never give up divination to fulfill this requirement.
Spells of the prohibited school or schools are not available to the wizard, and she can''t even cast such spells from scrolls or fire them from wands. She may not change either her specialization or her prohibited schools later.
The eight schools of arcane magic are abjuration, conjuration, divination, enchantment, evocation, illusion, necromancy, and transmutation.
Spells that do not fall into any of these schools are called universal spells.
Abjuration: Spells that protect, block, or banish. An abjuration specialist is called an abjurer.
Conjuration: Spells that bring creatures or materials to the caster. A conjuration specialist is called a conjurer.
Divination: Spells that reveal information. A divination specialist is called a diviner. Unlike the other specialists, a diviner must give up only one other school.
Enchantment: Spells that imbue the recipient with some property or grant the caster power over another being. An enchantment specialist is called an enchanter.
Evocation: Spells that manipulate energy or create something from nothing. An evocation specialist is called an evoker.
Illusion: Spells that alter perception or create false images. An illusion specialist is called an illusionist.
Necromancy: Spells that manipulate, create, or destroy life or life force. A necromancy specialist is called a necromancer.
Transmutation: Spells that transform the recipient physically or change its properties in a more subtle way. A transmutation specialist is called a transmuter.
Universal: Not a school, but a category for spells that all wizards can learn. A wizard cannot select universal as a specialty school or as a prohibited school. Only a limited number of spells fall into this category.
Familiars
A familiar is a normal animal that gains new powers and becomes a magical beast when summoned to service by a sorcerer or wizard. It retains the appearance, Hit Dice, base attack bonus, base save bonuses, skills, and feats of the normal animal it once was, but it is treated as a magical beast instead of an animal for the purpose of any effect that depends on its type. Only a normal, unmodified animal may become a familiar. An animal companion cannot also function as a familiar.
A familiar also grants special abilities to its master (a sorcerer or wizard), as given on the table below. These special abilities apply only when the master and familiar are within 1 mile of each other.
Levels of different classes that are entitled to familiars stack for the purpose of determining any familiar abilities that depend on the master''s level.
Familiar | Special
Bat | Master gains a +3 bonus on Listen checks
Cat | Master gains a +3 bonus on Move Silently checks
Hawk | Master gains a +3 bonus on Spot checks in bright light
Lizard | Master gains a +3 bonus on Climb checks
Owl | Master gains a +3 bonus on Spot checks in shadows
Rat | Master gains a +2 bonus on Fortitude saves
Raven | Master gains a +3 bonus on Appraise checks
Snake | Master gains a +3 bonus on Bluff checks
Toad | Master gains +3 hit points
Weasel | Master gains a +2 bonus on Reflex saves
1 A raven familiar can speak one language of its master''s choice as a supernatural ability.
2 Tiny viper.
Familiar Basics: Use the basic statistics for a creature of the familiar''s kind, but make the following changes:
Hit Dice: For the purpose of effects related to number of Hit Dice, use the master''s character level or the familiar''s normal HD total, whichever is higher.
Hit Points: The familiar has one-half the master''s total hit points (not including temporary hit points), rounded down, regardless of its actual Hit Dice.
Attacks: Use the master''s base attack bonus, as calculated from all his classes. Use the familiar''s Dexterity or Strength modifier, whichever is greater, to get the familiar''s melee attack bonus with natural weapons.
Damage equals that of a normal creature of the familiar''s kind.
Saving Throws: For each saving throw, use either the familiar''s base save bonus (Fortitude +2, Reflex +2, Will +0) or the master''s (as calculated from all his classes), whichever is better. The familiar uses its own ability modifiers to saves, and it doesn''t share any of the other bonuses that the master might have on saves.
Skills: For each skill in which either the master or the familiar has ranks, use either the normal skill ranks for an animal of that type or the master''s skill ranks, whichever are better. In either case, the familiar uses its own ability modifiers. Regardless of a familiar''s total skill modifiers, some skills may remain beyond the familiar''s ability to use.
Familiar Ability Descriptions: All familiars have special abilities (or impart abilities to their masters) depending on the master''s combined level in classes that grant familiars, as shown on the table below. The abilities given on the table are cumulative.
Natural Armor Adj.: The number noted here is an improvement to the familiar''s existing natural armor bonus.
Int: The familiar''s Intelligence score.
Alertness (Ex): While a familiar is within arm''s reach, the master gains the Alertness feat.
Improved Evasion (Ex): When subjected to an attack that normally allows a Reflex saving throw for half damage, a familiar takes no damage if it makes a successful saving throw and half damage even if the saving throw fails.
Share Spells: At the master''s option, he may have any spell (but not any spell-like ability) he casts on himself also affect his familiar. The familiar must be within 5 feet at the time of casting to receive the benefit.
If the spell or effect has a duration other than instantaneous, it stops affecting the familiar if it moves farther than 5 feet away and will not affect the familiar again even if it returns to the master before the duration expires. Additionally, the master may cast a spell with a target of ''You'' on his familiar (as a touch range spell) instead of on himself.
A master and his familiar can share spells even if the spells normally do not affect creatures of the familiar''s type (magical beast).
Empathic Link (Su): The master has an empathic link with his familiar out to a distance of up to 1 mile. The master cannot see through the familiar''s eyes, but they can communicate empathically. Because of the limited nature of the link, only general emotional content can be communicated.
Because of this empathic link, the master has the same connection to an item or place that his familiar does.
Deliver Touch Spells (Su): If the master is 3rd level or higher, a familiar can deliver touch spells for him. If the master and the familiar are in contact at the time the master casts a touch spell, he can designate his familiar as the ''toucher.'' The familiar can then deliver the touch spell just as the master could. As usual, if the master casts another spell before the touch is delivered, the touch spell dissipates.
Speak with Master (Ex): If the master is 5th level or higher, a familiar and the master can communicate verbally as if they were using a common language. Other creatures do not understand the communication without magical help.
Speak with Animals of Its Kind (Ex): If the master is 7th level or higher, a familiar can communicate with animals of approximately the same kind as itself (including dire varieties): bats with bats, rats with rodents, cats with felines, hawks and owls and ravens with birds, lizards and snakes with reptiles, toads with amphibians, weasels with similar creatures (weasels, minks, polecats, ermines, skunks, wolverines, and badgers). Such communication is limited by the intelligence of the conversing creatures.
Spell Resistance (Ex): If the master is 11th level or higher, a familiar gains spell resistance equal to the master''s level + 5. To affect the familiar with a spell, another spellcaster must get a result on a caster level check (1d20 + caster level) that equals or exceeds the familiar''s spell resistance.
Scry on Familiar (Sp): If the master is 13th level or higher, he may scry on his familiar (as if casting the scrying spell) once per day.
Master Class Level | Natural Armor Adj. | Int | Special
1st-2nd | +1 | 6 | Alertness, improved evasion, share spells, empathic link
3rd-4th | +2 | 7 | Deliver touch spells
5th-6th | +3 | 8 | Speak with master
7th-8th | +4 | 9 | Speak with animals of its kind
9th-10th | +5 | 10 | -
11th-12th | +6 | 11 | Spell resistance
13th-14th | +7 | 12 | Scry on familiar
15th-16th | +8 | 13 | -
17th-18th | +9 | 14 | -
19th-20th | +10 | 15 | -
Arcane Spells and Armor
Wizards and sorcerers do not know how to wear armor effectively.
If desired, they can wear armor anyway (though they''ll be clumsy in it), or they can gain training in the proper use of armor (with the various Armor Proficiency feats-light, medium, and heavy-and the Shield Proficiency feat), or they can multiclass to add a class that grants them armor proficiency. Even if a wizard or sorcerer is wearing armor with which he or she is proficient, however, it might still interfere with spellcasting.
Armor restricts the complicated gestures that a wizards or sorcerer must make while casting any spell that has a somatic component (most do). The armor and shield descriptions list the arcane spell failure chance for different armors and shields.
By contrast, bards not only know how to wear light armor effectively, but they can also ignore the arcane spell failure chance for such armor. A bard wearing armor heavier than light or using any type of shield incurs the normal arcane spell failure chance, even if he becomes proficient with that armor.
If a spell doesn''t have a somatic component, an arcane spellcaster can cast it with no problem while wearing armor. Such spells can also be cast even if the caster''s hands are bound or if he or she is grappling (although Concentration checks still apply normally). Also, the metamagic feat Still Spell allows a spellcaster to prepare or cast a spell at one spell level higher than normal without the somatic component. This also provides a way to cast a spell while wearing armor without risking arcane spell failure.','lista',NULL,NULL,NULL,NULL,NULL,NULL),
(9,'Monge','Mng','Inicial','d8',15,'12','12','12',4,'231645',1,NULL,NULL,NULL,NULL,NULL,NULL,'monge','<PO>5|20</PO>',NULL,'Alignment: Any lawful.
Hit Die: d8.
Class Skills
The monk''s class skills (and the key ability for each skill) are Balance (Dex), Climb (Str), Concentration (Con), Craft (Int), Diplomacy (Cha), Escape Artist (Dex), Hide (Dex), Jump (Str), Knowledge (arcana) (Int), Knowledge (religion) (Int), Listen (Wis), Move Silently (Dex), Perform (Cha), Profession (Wis), Sense Motive (Wis), Spot (Wis), Swim (Str), and Tumble (Dex).
Skill Points at 1st Level: (4 + Int modifier) x4.
Skill Points at Each Additional Level: 4 + Int modifier.
Table: The Monk
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Flurry of Blows Attack Bonus | Unarmed Damage | AC Bonus | Unarmored Speed Bonus
1st | +0 | +2 | +2 | +2 | Bonus feat, flurry of blows, unarmed strike | -2/-2 | 1d6 | +0 | +0 ft.
2nd | +1 | +3 | +3 | +3 | Bonus feat, evasion | -1/-1 | 1d6 | +0 | +0 ft.
3rd | +2 | +3 | +3 | +3 | Still mind | +0/+0 | 1d6 | +0 | +10 ft.
4th | +3 | +4 | +4 | +4 | Ki strike (magic), slow fall 20 ft. | +1/+1 | 1d8 | +0 | +10 ft.
5th | +3 | +4 | +4 | +4 | Purity of body | +2/+2 | 1d8 | +1 | +10 ft.
6th | +4 | +5 | +5 | +5 | Bonus feat, slow fall 30 ft. | +3/+3 | 1d8 | +1 | +20 ft.
7th | +5 | +5 | +5 | +5 | Wholeness of body | +4/+4 | 1d8 | +1 | +20 ft.
8th | +6/+1 | +6 | +6 | +6 | Slow fall 40 ft. | +5/+5/+0 | 1d10 | +1 | +20 ft.
9th | +6/+1 | +6 | +6 | +6 | Improved evasion | +6/+6/+1 | 1d10 | +1 | +30 ft.
10th | +7/+2 | +7 | +7 | +7 | Ki strike (lawful), slow fall 50 ft. | +7/+7/+2 | 1d10 | +2 | +30 ft.
11th | +8/+3 | +7 | +7 | +7 | Diamond body, greater flurry | +8/+8/+8/+3 | 1d10 | +2 | +30 ft.
12th | +9/+4 | +8 | +8 | +8 | Abundant step, slow fall 60 ft. | +9/+9/+9/+4 | 2d6 | +2 | +40 ft.
13th | +9/+4 | +8 | +8 | +8 | Diamond soul | +9/+9/+9/+4 | 2d6 | +2 | +40 ft.
14th | +10/+5 | +9 | +9 | +9 | Slow fall 70 ft. | +10/+10/+10/+5 | 2d6 | +2 | +40 ft.
15th | +11/+6/+1 | +9 | +9 | +9 | Quivering palm | +11/+11/+11/+6/+1 | 2d6 | +3 | +50 ft.
16th | +12/+7/+2 | +10 | +10 | +10 | Ki strike (adamantine), slow fall 80 ft. | +12/+12/+12/+7/+2 | 2d8 | +3 | +50 ft.
17th | +12/+7/+2 | +10 | +10 | +10 | Timeless body, tongue of the sun and moon | +12/+12/+12/+7/+2 | 2d8 | +3 | +50 ft.
18th | +13/+8/+3 | +11 | +11 | +11 | Slow fall 90 ft. | +13/+13/+13/+8/+3 | 2d8 | +3 | +60 ft.
19th | +14/+9/+4 | +11 | +11 | +11 | Empty body | +14/+14/+14/+9/+4 | 2d8 | +3 | +60 ft.
20th | +15/+10/+5 | +12 | +12 | +12 | Perfect self, slow fall any distance | +15/+15/+15/+10/+5 | 2d10 | +4 | +60 ft.
1 The value shown is for Medium monks. See Table: Small or Large Monk Unarmed Damage for Small or Large monks.
Class Features
All of the following are class features of the monk.
Weapon and Armor Proficiency: Monks are proficient with club, crossbow (light or heavy), dagger, handaxe, javelin, kama, nunchaku, quarterstaff, sai, shuriken, siangham, and sling.
Monks are not proficient with any armor or shields
When wearing armor, using a shield, or carrying a medium or heavy load, a monk loses her AC bonus, as well as her fast movement and flurry of blows abilities.
AC Bonus (Ex): When unarmored and unencumbered, the monk adds her Wisdom bonus (if any) to her AC. In addition, a monk gains a +1 bonus to AC at 5th level. This bonus increases by 1 for every five monk levels thereafter (+2 at 10th, +3 at 15th, and +4 at 20th level).
These bonuses to AC apply even against touch attacks or when the monk is flat-footed. She loses these bonuses when she is immobilized or helpless, when she wears any armor, when she carries a shield, or when she carries a medium or heavy load.
Flurry of Blows (Ex): When unarmored, a monk may strike with a flurry of blows at the expense of accuracy. When doing so, she may make one extra attack in a round at her highest base attack bonus, but this attack takes a -2 penalty, as does each other attack made that round. The resulting modified base attack bonuses are shown in the Flurry of Blows Attack Bonus column on Table: The Monk. This penalty applies for 1 round, so it also affects attacks of opportunity the monk might make before her next action. When a monk reaches 5th level, the penalty lessens to -1, and at 9th level it disappears. A monk must use a full attack action to strike with a flurry of blows.
When using flurry of blows, a monk may attack only with unarmed strikes or with special monk weapons (kama, nunchaku, quarterstaff, sai, shuriken, and siangham). She may attack with unarmed strikes and special monk weapons interchangeably as desired. When using weapons as part of a flurry of blows, a monk applies her Strength bonus (not Str bonus x 1-1/2 or x1/2) to her damage rolls for all successful attacks, whether she wields a weapon in one or both hands. The monk can''t use any weapon other than a special monk weapon as part of a flurry of blows.
In the case of the quarterstaff, each end counts as a separate weapon for the purpose of using the flurry of blows ability. Even though the quarterstaff requires two hands to use, a monk may still intersperse unarmed strikes with quarterstaff strikes, assuming that she has enough attacks in her flurry of blows routine to do so.
When a monk reaches 11th level, her flurry of blows ability improves. In addition to the standard single extra attack she gets from flurry of blows, she gets a second extra attack at her full base attack bonus.
Unarmed Strike: At 1st level, a monk gains Improved Unarmed Strike as a bonus feat. A monk''s attacks may be with either fist interchangeably or even from elbows, knees, and feet. This means that a monk may even make unarmed strikes with her hands full. There is no such thing as an off-hand attack for a monk striking unarmed. A monk may thus apply her full Strength bonus on damage rolls for all her unarmed strikes.
Usually a monk''s unarmed strikes deal lethal damage, but she can choose to deal nonlethal damage instead with no penalty on her attack roll. She has the same choice to deal lethal or nonlethal damage while grappling.
A monk''s unarmed strike is treated both as a manufactured weapon and a natural weapon for the purpose of spells and effects that enhance or improve either manufactured weapons or natural weapons.
A monk also deals more damage with her unarmed strikes than a normal person would, as shown on Table: The Monk. The unarmed damage on Table: The Monk is for Medium monks. A Small monk deals less damage than the amount given there with her unarmed attacks, while a Large monk deals more damage; see Table: Small or Large Monk Unarmed Damage.
Table: Small or Large Monk Unarmed Damage
Level | Damage (Small Monk) | Damage (Large Monk)
1st-3rd | 1d4 | 1d8
4th-7th | 1d6 | 2d6
8th-11th | 1d8 | 2d8
12th-15th | 1d10 | 3d6
16th-19th | 2d6 | 3d8
20th | 2d8 | 4d8
Bonus Feat: At 1st level, a monk may select either Improved Grapple or Stunning Fist as a bonus feat. At 2nd level, she may select either Combat Reflexes or Deflect Arrows as a bonus feat. At 6th level, she may select either Improved Disarm or Improved Trip as a bonus feat. A monk need not have any of the prerequisites normally required for these feats to select them.
Evasion (Ex): At 2nd level or higher if a monk makes a successful Reflex saving throw against an attack that normally deals half damage on a successful save, she instead takes no damage. Evasion can be used only if a monk is wearing light armor or no armor. A helpless monk does not gain the benefit of evasion.
Fast Movement (Ex): At 3rd level, a monk gains an enhancement bonus to her speed, as shown on Table: The Monk. A monk in armor or carrying a medium or heavy load loses this extra speed.
Still Mind (Ex): A monk of 3rd level or higher gains a +2 bonus on saving throws against spells and effects from the school of enchantment.
Ki Strike (Su): At 4th level, a monk''s unarmed attacks are empowered with ki. Her unarmed attacks are treated as magic weapons for the purpose of dealing damage to creatures with damage reduction. Ki strike improves with the character''s monk level. At 10th level, her unarmed attacks are also treated as lawful weapons for the purpose of dealing damage to creatures with damage reduction. At 16th level, her unarmed attacks are treated as adamantine weapons for the purpose of dealing damage to creatures with damage reduction and bypassing hardness.
Slow Fall (Ex): At 4th level or higher, a monk within arm''s reach of a wall can use it to slow her descent. When first using this ability, she takes damage as if the fall were 20 feet shorter than it actually is. The monk''s ability to slow her fall (that is, to reduce the effective distance of the fall when next to a wall) improves with her monk level until at 20th level she can use a nearby wall to slow her descent and fall any distance without harm.
Purity of Body (Ex): At 5th level, a monk gains immunity to all diseases except for supernatural and magical diseases.
Wholeness of Body (Su): At 7th level or higher, a monk can heal her own wounds. She can heal a number of hit points of damage equal to twice her current monk level each day, and she can spread this healing out among several uses.
Improved Evasion (Ex): At 9th level, a monk''s evasion ability improves. She still takes no damage on a successful Reflex saving throw against attacks, but henceforth she takes only half damage on a failed save. A helpless monk does not gain the benefit of improved evasion.
Diamond Body (Su): At 11th level, a monk gains immunity to poisons of all kinds.
Abundant Step (Su): At 12th level or higher, a monk can slip magically between spaces, as if using the spell dimension door, once per day. Her caster level for this effect is one-half her monk level (rounded down).
Diamond Soul (Ex): At 13th level, a monk gains spell resistance equal to her current monk level + 10. In order to affect the monk with a spell, a spellcaster must get a result on a caster level check (1d20 + caster level) that equals or exceeds the monk''s spell resistance.
Quivering Palm (Su): Starting at 15th level, a monk can set up vibrations within the body of another creature that can thereafter be fatal if the monk so desires. She can use this quivering palm attack once a week, and she must announce her intent before making her attack roll. Constructs, oozes, plants, undead, incorporeal creatures, and creatures immune to critical hits cannot be affected. Otherwise, if the monk strikes successfully and the target takes damage from the blow, the quivering palm attack succeeds. Thereafter the monk can try to slay the victim at any later time, as long as the attempt is made within a number of days equal to her monk level. To make such an attempt, the monk merely wills the target to die (a free action), and unless the target makes a Fortitude saving throw (DC 10 + 1/2 the monk''s level + the monk''s Wis modifier), it dies. If the saving throw is successful, the target is no longer in danger from that particular quivering palm attack, but it may still be affected by another one at a later time.
Timeless Body (Ex): Upon attaining 17th level, a monk no longer takes penalties to her ability scores for aging and cannot be magically aged. Any such penalties that she has already taken, however, remain in place. Bonuses still accrue, and the monk still dies of old age when her time is up.
Tongue of the Sun and Moon (Ex): A monk of 17th level or higher can speak with any living creature.
Empty Body (Su): At 19th level, a monk gains the ability to assume an ethereal state for 1 round per monk level per day, as though using the spell etherealness. She may go ethereal on a number of different occasions during any single day, as long as the total number of rounds spent in an ethereal state does not exceed her monk level.
Perfect Self: At 20th level, a monk becomes a magical creature. She is forevermore treated as an outsider rather than as a humanoid (or whatever the monk''s creature type was) for the purpose of spells and magical effects. Additionally, the monk gains damage reduction 10/magic, which allows her to ignore the first 10 points of damage from any attack made by a nonmagical weapon or by any natural attack made by a creature that doesn''t have similar damage reduction. Unlike other outsiders, the monk can still be brought back from the dead as if she were a member of her previous creature type.
Ex-Monks
A monk who becomes nonlawful cannot gain new levels as a monk but retains all monk abilities.
Like a member of any other class, a monk may be a multiclass character, but multiclass monks face a special restriction. A monk who gains a new class or (if already multiclass) raises another class by a level may never again raise her monk level, though she retains all her monk abilities.','lista','lista','lista',NULL,NULL,NULL,NULL),
(10,'Paladino','Pal','Inicial','d10',20,'12','6','6',2,'153642',1,NULL,'Divinas','Sab','Sab',10,NULL,'paladino','<PO>60|240</PO>',NULL,'Alignment: Lawful good.
Hit Die: d10.
Class Skills
The paladin''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Handle Animal (Cha), Heal (Wis), Knowledge (nobility and royalty) (Int), Knowledge (religion) (Int), Profession (Wis), Ride (Dex), and Sense Motive (Wis).
Skill Points at 1st Level: (2 + Int modifier) x4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Paladin
- Spells per Day -
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 1st | 2nd | 3rd | 4th
1st | +1 | +2 | +0 | +0 | Aura of good, detect evil, smite evil 1/day | - | - | - | -
2nd | +2 | +3 | +0 | +0 | Divine grace, lay on hands | - | - | - | -
3rd | +3 | +3 | +1 | +1 | Aura of courage, divine health | - | - | - | -
4th | +4 | +4 | +1 | +1 | Turn undead | 0 | - | - | -
5th | +5 | +4 | +1 | +1 | Smite evil 2/day, special mount | 0 | - | - | -
6th | +6/+1 | +5 | +2 | +2 | Remove Disease 1/week | 1 | - | - | -
7th | +7/+2 | +5 | +2 | +2 | 1 | - | - | -
8th | +8/+3 | +6 | +2 | +2 | 1 | 0 | - | -
9th | +9/+4 | +6 | +3 | +3 | Remove Disease 2/week | 1 | 0 | - | -
10th | +10/+5 | +7 | +3 | +3 | Smite evil 3/day | 1 | 1 | - | -
11th | +11/+6/+1 | +7 | +3 | +3 | 1 | 1 | 0 | -
12th | +12/+7/+2 | +8 | +4 | +4 | Remove Disease 3/week | 1 | 1 | 1 | -
13th | +13/+8/+3 | +8 | +4 | +4 | 1 | 1 | 1 | -
14th | +14/+9/+4 | +9 | +4 | +4 | 2 | 1 | 1 | 0
15th | +15/+10/+5 | +9 | +5 | +5 | Remove Disease 4/week, smite evil 4/day | 2 | 1 | 1 | 1
16th | +16/+11/+6/+1 | +10 | +5 | +5 | 2 | 2 | 1 | 1
17th | +17/+12/+7/+2 | +10 | +5 | +5 | 2 | 2 | 2 | 1
18th | +18/+13/+8/+3 | +11 | +6 | +6 | Remove Disease 5/week | 3 | 2 | 2 | 1
19th | +19/+14/+9/+4 | +11 | +6 | +6 | 3 | 3 | 3 | 2
20th | +20/+15/+10/+5 | +12 | +6 | +6 | Smite evil 5/day | 3 | 3 | 3 | 3
Class Features
All of the following are class features of the paladin.
Weapon and Armor Proficiency: Paladins are proficient with all simple and martial weapons, with all types of armor (heavy, medium, and light), and with shields (except tower shields).
Aura of Good (Ex): The power of a paladin''s aura of good (see the detect good spell) is equal to her paladin level.
Detect Evil (Sp): At will, a paladin can use detect evil, as the spell.
Smite Evil (Su): Once per day, a paladin may attempt to smite evil with one normal melee attack. She adds her Charisma bonus (if any) to her attack roll and deals 1 extra point of damage per paladin level. If the paladin accidentally smites a creature that is not evil, the smite has no effect, but the ability is still used up for that day.
At 5th level, and at every five levels thereafter, the paladin may smite evil one additional time per day, as indicated on Table: The Paladin, to a maximum of five times per day at 20th level.
Divine Grace (Su): At 2nd level, a paladin gains a bonus equal to her Charisma bonus (if any) on all saving throws.
Lay on Hands (Su): Beginning at 2nd level, a paladin with a Charisma score of 12 or higher can heal wounds (her own or those of others) by touch. Each day she can heal a total number of hit points of damage equal to her paladin level x her Charisma bonus. A paladin may choose to divide her healing among multiple recipients, and she doesn''t have to use it all at once. Using lay on hands is a standard action.
Alternatively, a paladin can use any or all of this healing power to deal damage to undead creatures. Using lay on hands in this way requires a successful melee touch attack and doesn''t provoke an attack of opportunity. The paladin decides how many of her daily allotment of points to use as damage after successfully touching an undead creature.
Aura of Courage (Su): Beginning at 3rd level, a paladin is immune to fear (magical or otherwise). Each ally within 10 feet of her gains a +4 morale bonus on saving throws against fear effects.
This ability functions while the paladin is conscious, but not if she is unconscious or dead.
Divine Health (Ex): At 3rd level, a paladin gains immunity to all diseases, including supernatural and magical diseases.
Turn Undead (Su):When a paladin reaches 4th level, she gains the supernatural ability to turn undead. She may use this ability a number of times per day equal to 3 + her Charisma modifier. She turns undead as a cleric of three levels lower would.
Spells: Beginning at 4th level, a paladin gains the ability to cast a small number of divine spells, which are drawn from the paladin spell list. A paladin must choose and prepare her spells in advance.
To prepare or cast a spell, a paladin must have a Wisdom score equal to at least 10 + the spell level. The Difficulty Class for a saving throw against a paladin''s spell is 10 + the spell level + the paladin''s Wisdom modifier.
Like other spellcasters, a paladin can cast only a certain number of spells of each spell level per day. Her base daily spell allotment is given on Table: The Paladin. In addition, she receives bonus spells per day if she has a high Wisdom score. When Table: The Paladin indicates that the paladin gets 0 spells per day of a given spell level, she gains only the bonus spells she would be entitled to based on her Wisdom score for that spell level The paladin does not have access to any domain spells or granted powers, as a cleric does.
A paladin prepares and casts spells the way a cleric does, though she cannot lose a prepared spell to spontaneously cast a cure spell in its place. A paladin may prepare and cast any spell on the paladin spell list, provided that she can cast spells of that level, but she must choose which spells to prepare during her daily meditation.
Through 3rd level, a paladin has no caster level. At 4th level and higher, her caster level is one-half her paladin level.
Special Mount (Sp): Upon reaching 5th level, a paladin gains the service of an unusually intelligent, strong, and loyal steed to serve her in her crusade against evil (see below). This mount is usually a heavy warhorse (for a Medium paladin) or a warpony (for a Small paladin).
Once per day, as a full-round action, a paladin may magically call her mount from the celestial realms in which it resides. This ability is the equivalent of a spell of a level equal to one-third the paladin''s level. The mount immediately appears adjacent to the paladin and remains for 2 hours per paladin level; it may be dismissed at any time as a free action. The mount is the same creature each time it is summoned, though the paladin may release a particular mount from service.
Each time the mount is called, it appears in full health, regardless of any damage it may have taken previously. The mount also appears wearing or carrying any gear it had when it was last dismissed. Calling a mount is a conjuration (calling) effect.
Should the paladin''s mount die, it immediately disappears, leaving behind any equipment it was carrying. The paladin may not summon another mount for thirty days or until she gains a paladin level, whichever comes first, even if the mount is somehow returned from the dead. During this thirty-day period, the paladin takes a -1 penalty on attack and weapon damage rolls.
Remove Disease (Sp): At 6th level, a paladin can produce a Remove Disease effect, as the spell, once per week. She can use this ability one additional time per week for every three levels after 6th (twice per week at 9th, three times at 12th, and so forth).
Code of Conduct: A paladin must be of lawful good alignment and loses all class abilities if she ever willingly commits an evil act.
Additionally, a paladin''s code requires that she respect legitimate authority, act with honor (not lying, not cheating, not using poison, and so forth), help those in need (provided they do not use the help for evil or chaotic ends), and punish those who harm or threaten innocents.
Associates: While she may adventure with characters of any good or neutral alignment, a paladin will never knowingly associate with evil characters, nor will she continue an association with someone who consistently offends her moral code. A paladin may accept only henchmen, followers, or cohorts who are lawful good.
Ex-Paladins
A paladin who ceases to be lawful good, who willfully commits an evil act, or who grossly violates the code of conduct loses all paladin spells and abilities (including the service of the paladin''s mount, but not weapon, armor, and shield proficiencies). She may not progress any farther in levels as a paladin. She regains her abilities and advancement potential if she atones for her violations (see the atonement spell description), as appropriate.
Like a member of any other class, a paladin may be a multiclass character, but multiclass paladins face a special restriction. A paladin who gains a level in any class other than paladin may never again raise her paladin level, though she retains all her paladin abilities.
The Paladin''s Mount
The paladin''s mount is superior to a normal mount of its kind and has special powers, as described below. The standard mount for a Medium paladin is a heavy warhorse, and the standard mount for a Small paladin is a warpony. Another kind of mount, such as a riding dog (for a halfling paladin) or a Large shark (for a paladin in an aquatic campaign) may be allowed as well.
A paladin''s mount is treated as a magical beast, not an animal, for the purpose of all effects that depend on its type (though it retains an animal''s HD, base attack bonus, saves, skill points, and feats).
Paladin Level | Bonus HD | Natural Armor Adj. | Str Adj. | Int | Special
5th-7th | +2 | +4 | +1 | 6 | Empathic link, improved evasion, share spells, share saving throws
8th-10th | +4 | +6 | +2 | 7 | Improved speed
11th-14th | +6 | +8 | +3 | 8 | Command creatures of its kind
15th-20th | +8 | +10 | +4 | 9 | Spell resistance
Paladin''s Mount Basics: Use the base statistics for a creature of the mount''s kind, but make changes to take into account the attributes and characteristics summarized on the table and described below.
Bonus HD: Extra eight-sided (d8) Hit Dice, each of which gains a Constitution modifier, as normal. Extra Hit Dice improve the mount''s base attack and base save bonuses. A special mount''s base attack bonus is equal to that of a cleric of a level equal to the mount''s HD. A mount has good Fortitude and Reflex saves (treat it as a character whose level equals the animal''s HD). The mount gains additional skill points or feats for bonus HD as normal for advancing a monster''s Hit Dice.
Natural Armor Adj.: The number on the table is an improvement to the mount''s existing natural armor bonus.
Str Adj.: Add this figure to the mount''s Strength score.
Int: The mount''s Intelligence score.
Empathic Link (Su): The paladin has an empathic link with her mount out to a distance of up to 1 mile. The paladin cannot see through the mount''s eyes, but they can communicate empathically.
Note that even intelligent mounts see the world differently from humans, so misunderstandings are always possible.
Because of this empathic link, the paladin has the same connection to an item or place that her mount does, just as with a master and his familiar (see Familiars).
Improved Evasion (Ex): When subjected to an attack that normally allows a Reflex saving throw for half damage, a mount takes no damage if it makes a successful saving throw and half damage if the saving throw fails.
Share Spells: At the paladin''s option, she may have any spell (but not any spell-like ability) she casts on herself also affect her mount.
The mount must be within 5 feet at the time of casting to receive the benefit. If the spell or effect has a duration other than instantaneous, it stops affecting the mount if it moves farther than 5 feet away and will not affect the mount again even if it returns to the paladin before the duration expires. Additionally, the paladin may cast a spell with a target of ''You'' on her mount (as a touch range spell) instead of on herself. A paladin and her mount can share spells even if the spells normally do not affect creatures of the mount''s type (magical beast).
Share Saving Throws: For each of its saving throws, the mount uses its own base save bonus or the paladin''s, whichever is higher. The mount applies its own ability modifiers to saves, and it doesn''t share any other bonuses on saves that the master might have.
Improved Speed (Ex): The mount''s speed increases by 10 feet.
Command (Sp): Once per day per two paladin levels of its master, a mount can use this ability to command other any normal animal of approximately the same kind as itself (for warhorses and warponies, this category includes donkeys, mules, and ponies), as long as the target creature has fewer Hit Dice than the mount. This ability functions like the Command spell, but the mount must make a DC 21 Concentration check to succeed if it''s being ridden at the time. If the check fails, the ability does not work that time, but it still counts against the mount''s daily uses. Each target may attempt a Will save (DC 10 + 1/2 paladin''s level + paladin''s Cha modifier) to negate the effect.
Spell Resistance (Ex): A mount''s spell resistance equals its master''s paladin level + 5. To affect the mount with a spell, a spellcaster must get a result on a caster level check (1d20 + caster level) that equals or exceeds the mount''s spell resistance.','sim','sim',NULL,'sim','sim','sim','sim'),
(11,'Ranger','Rgr','Inicial','d8',20,'12','12','6',6,'213645',1,NULL,'Divinas','Sab','Sab',11,NULL,'ranger','<PO>60|240</PO>',NULL,'Alignment: Any.
Hit Die: d8.
Class Skills
The ranger''s class skills (and the key ability for each skill) are Climb (Str), Concentration (Con), Craft (Int), Handle Animal (Cha), Heal (Wis), Hide (Dex), Jump (Str), Knowledge (dungeoneering) (Int), Knowledge (geography) (Int), Knowledge (nature) (Int), Listen (Wis), Move Silently (Dex), Profession (Wis), Ride (Dex), Search (Int), Spot (Wis), Survival (Wis), Swim (Str), and Use Rope (Dex).
Skill Points at 1st Level: (6 + Int modifier) x4.
Skill Points at Each Additional Level: 6 + Int modifier.
Table: The Ranger
-Spells per Day-
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 1st | 2nd | 3rd | 4th
1st | +1 | +2 | +2 | +0 | 1st favored enemy, Track, wild empathy | - | - | - | -
2nd | +2 | +3 | +3 | +0 | Combat style | - | - | - | -
3rd | +3 | +3 | +3 | +1 | Endurance | - | - | - | -
4th | +4 | +4 | +4 | +1 | Animal companion | 0 | - | - | -
5th | +5 | +4 | +4 | +1 | 2nd favored enemy | 0 | - | - | -
6th | +6/+1 | +5 | +5 | +2 | Improved combat style | 1 | - | - | -
7th | +7/+2 | +5 | +5 | +2 | Woodland stride | 1 | - | - | -
8th | +8/+3 | +6 | +6 | +2 | Swift tracker | 1 | 0 | - | -
9th | +9/+4 | +6 | +6 | +3 | Evasion | 1 | 0 | - | -
10th | +10/+5 | +7 | +7 | +3 | 3rd favored enemy | 1 | 1 | - | -
11th | +11/+6/+1 | +7 | +7 | +3 | Combat style mastery | 1 | 1 | 0 | -
12th | +12/+7/+2 | +8 | +8 | +4 | 1 | 1 | 1 | -
13th | +13/+8/+3 | +8 | +8 | +4 | Camouflage | 1 | 1 | 1 | -
14th | +14/+9/+4 | +9 | +9 | +4 | 2 | 1 | 1 | 0
15th | +15/+10/+5 | +9 | +9 | +5 | 4th favored enemy | 2 | 1 | 1 | 1
16th | +16/+11/+6/+1 | +10 | +10 | +5 | 2 | 2 | 1 | 1
17th | +17/+12/+7/+2 | +10 | +10 | +5 | Hide in plain sight | 2 | 2 | 2 | 1
18th | +18/+13/+8/+3 | +11 | +11 | +6 | 3 | 2 | 2 | 1
19th | +19/+14/+9/+4 | +11 | +11 | +6 | 3 | 3 | 3 | 2
20th | +20/+15/+10/+5 | +12 | +12 | +6 | 5th favored enemy | 3 | 3 | 3 | 3
Class Features
All of the following are class features of the ranger.
Weapon and Armor Proficiency: A ranger is proficient with all simple and martial weapons, and with light armor and shields (except tower shields).
Favored Enemy (Ex): At 1st level, a ranger may select a type of creature from among those given on Table: Ranger Favored Enemies. The ranger gains a +2 bonus on Bluff, Listen, Sense Motive, Spot, and Survival checks when using these skills against creatures of this type. Likewise, he gets a +2 bonus on weapon damage rolls against such creatures.
At 5th level and every five levels thereafter (10th, 15th, and 20th level), the ranger may select an additional favored enemy from those given on the table. In addition, at each such interval, the bonus against any one favored enemy (including the one just selected, if so desired) increases by 2.
If the ranger chooses humanoids or outsiders as a favored enemy, he must also choose an associated subtype, as indicated on the table. If a specific creature falls into more than one category of favored enemy, the ranger''s bonuses do not stack; he simply uses whichever bonus is higher.
Table: Ranger Favored Enemies
Type (Subtype) | Type (Subtype)
Aberration | Humanoid (reptilian)
Animal | Magical beast
Construct | Monstrous humanoid
Dragon | Ooze
Elemental | Outsider (air)
Fey | Outsider (chaotic)
Giant | Outsider (earth)
Humanoid (aquatic) | Outsider (evil)
Humanoid (dwarf) | Outsider (fire)
Humanoid (elf) | Outsider (good)
Humanoid (goblinoid) | Outsider (lawful)
Humanoid (gnoll) | Outsider (native)
Humanoid (gnome) | Outsider (water)
Humanoid (halfling) | Plant
Humanoid (human) | Undead
Humanoid (orc) | Vermin
Track: A ranger gains Track as a bonus feat.
Wild Empathy (Ex): A ranger can improve the attitude of an animal. This ability functions just like a Diplomacy check to improve the attitude of a person. The ranger rolls 1d20 and adds his ranger level and his Charisma bonus to determine the wild empathy check result. The typical domestic animal has a starting attitude of indifferent, while wild animals are usually unfriendly.
To use wild empathy, the ranger and the animal must be able to study each other, which means that they must be within 30 feet of one another under normal visibility conditions. Generally, influencing an animal in this way takes 1 minute, but, as with influencing people, it might take more or less time.
The ranger can also use this ability to influence a magical beast with an Intelligence score of 1 or 2, but he takes a -4 penalty on the check.
Combat Style (Ex): At 2nd level, a ranger must select one of two combat styles to pursue: archery or two-weapon combat. This choice affects the character''s class features but does not restrict his selection of feats or special abilities in any way.
If the ranger selects archery, he is treated as having the Rapid Shot feat, even if he does not have the normal prerequisites for that feat.
If the ranger selects two-weapon combat, he is treated as having the Two-Weapon Fighting feat, even if he does not have the normal prerequisites for that feat.
The benefits of the ranger''s chosen style apply only when he wears light or no armor. He loses all benefits of his combat style when wearing medium or heavy armor.
Endurance: A ranger gains Endurance as a bonus feat at 3rd level.
Animal Companion (Ex): At 4th level, a ranger gains an animal companion selected from the following list: badger, camel, dire rat, dog, riding dog, eagle, hawk, horse (light or heavy), owl, pony, snake (Small or Medium viper), or wolf. If the campaign takes place wholly or partly in an aquatic environment, the following creatures may be added to the ranger''s list of options: crocodile, porpoise, Medium shark, and squid. This animal is a loyal companion that accompanies the ranger on his adventures as appropriate for its kind.
This ability functions like the druid ability of the same name, except that the ranger''s effective druid level is one-half his ranger level. A ranger may select from the alternative lists of animal companions just as a druid can, though again his effective druid level is half his ranger level. Like a druid, a ranger cannot select an alternative animal if the choice would reduce his effective druid level below 1st.
Spells: Beginning at 4th level, a ranger gains the ability to cast a small number of divine spells, which are drawn from the ranger spell list. A ranger must choose and prepare his spells in advance (see below).
To prepare or cast a spell, a ranger must have a Wisdom score equal to at least 10 + the spell level. The Difficulty Class for a saving throw against a ranger''s spell is 10 + the spell level + the ranger''s Wisdom modifier.
Like other spellcasters, a ranger can cast only a certain number of spells of each spell level per day. His base daily spell allotment is given on Table: The Ranger. In addition, he receives bonus spells per day if he has a high Wisdom score. When Table: The Ranger indicates that the ranger gets 0 spells per day of a given spell level, he gains only the bonus spells he would be entitled to based on his Wisdom score for that spell level. The ranger does not have access to any domain spells or granted powers, as a cleric does.
A ranger prepares and casts spells the way a cleric does, though he cannot lose a prepared spell to cast a cure spell in its place. A ranger may prepare and cast any spell on the ranger spell list, provided that he can cast spells of that level, but he must choose which spells to prepare during his daily meditation.
Through 3rd level, a ranger has no caster level. At 4th level and higher, his caster level is one-half his ranger level.
Improved Combat Style (Ex): At 6th level, a ranger''s aptitude in his chosen combat style (archery or two-weapon combat) improves. If he selected archery at 2nd level, he is treated as having the Manyshot feat, even if he does not have the normal prerequisites for that feat.
If the ranger selected two-weapon combat at 2nd level, he is treated as having the Improved Two-Weapon Fighting feat, even if he does not have the normal prerequisites for that feat.
As before, the benefits of the ranger''s chosen style apply only when he wears light or no armor. He loses all benefits of his combat style when wearing medium or heavy armor.
Woodland Stride (Ex): Starting at 7th level, a ranger may move through any sort of undergrowth (such as natural thorns, briars, overgrown areas, and similar terrain) at his normal speed and without taking damage or suffering any other impairment.
However, thorns, briars, and overgrown areas that are enchanted or magically manipulated to impede motion still affect him.
Swift Tracker (Ex): Beginning at 8th level, a ranger can move at his normal speed while following tracks without taking the normal -5 penalty. He takes only a -10 penalty (instead of the normal -20) when moving at up to twice normal speed while tracking.
Evasion (Ex): At 9th level, a ranger can avoid even magical and unusual attacks with great agility. If he makes a successful Reflex saving throw against an attack that normally deals half damage on a successful save, he instead takes no damage. Evasion can be used only if the ranger is wearing light armor or no armor. A helpless ranger does not gain the benefit of evasion.
Combat Style Mastery (Ex): At 11th level, a ranger''s aptitude in his chosen combat style (archery or two-weapon combat) improves again. If he selected archery at 2nd level, he is treated as having the Improved Precise Shot feat, even if he does not have the normal prerequisites for that feat.
If the ranger selected two-weapon combat at 2nd level, he is treated as having the Greater Two-Weapon Fighting feat, even if he does not have the normal prerequisites for that feat.
As before, the benefits of the ranger''s chosen style apply only when he wears light or no armor. He loses all benefits of his combat style when wearing medium or heavy armor.
Camouflage (Ex): A ranger of 13th level or higher can use the Hide skill in any sort of natural terrain, even if the terrain doesn''t grant cover or concealment.
Hide in Plain Sight (Ex): While in any sort of natural terrain, a ranger of 17th level or higher can use the Hide skill even while being observed.','sim','sim',NULL,'sim',NULL,NULL,'sim'),
(12,'Adepto','Adp','Inicial','d6',10,'6','6','12',2,'543612',1,NULL,'Divinas','Sab','Sab',12,NULL,'adepto',NULL,NULL,'Hit Die: d6.
Class Skills
The adept''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Handle Animal (Cha), Heal (Wis), Knowledge (all skills taken individually) (Int), Profession (Wis), Spellcraft (Int), and Survival (Wis).
Skill Points at 1st Level: (2 + Int modifier) x4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Adept
--- Spells per Day ----
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 0 | 1st | 2nd | 3rd | 4th | 5th
1st | +0 | +0 | +0 | +2 | 3 | 1 | - | - | - | -
2nd | +1 | +0 | +0 | +3 | Summon familiar | 3 | 1 | - | - | - | -
3rd | +1 | +1 | +1 | +3 | 3 | 2 | - | - | - | -
4th | +2 | +1 | +1 | +4 | 3 | 2 | 0 | - | - | -
5th | +2 | +1 | +1 | +4 | 3 | 2 | 1 | - | - | -
6th | +3 | +2 | +2 | +5 | 3 | 2 | 1 | - | - | -
7th | +3 | +2 | +2 | +5 | 3 | 3 | 2 | - | - | -
8th | +4 | +2 | +2 | +6 | 3 | 3 | 2 | 0 | - | -
9th | +4 | +3 | +3 | +6 | 3 | 3 | 2 | 1 | - | -
10th | +5 | +3 | +3 | +7 | 3 | 3 | 2 | 1 | - | -
11th | +5 | +3 | +3 | +7 | 3 | 3 | 3 | 2 | - | -
12th | +6/+1 | +4 | +4 | +8 | 3 | 3 | 3 | 2 | 0 | -
13th | +6/+1 | +4 | +4 | +8 | 3 | 3 | 3 | 2 | 1 | -
14th | +7/+2 | +4 | +4 | +9 | 3 | 3 | 3 | 2 | 1 | -
15th | +7/+2 | +5 | +5 | +9 | 3 | 3 | 3 | 3 | 2 | -
16th | +8/+3 | +5 | +5 | +10 | 3 | 3 | 3 | 3 | 2 | 0
17th | +8/+3 | +5 | +5 | +10 | 3 | 3 | 3 | 3 | 2 | 1
18th | +9/+4 | +6 | +6 | +11 | 3 | 3 | 3 | 3 | 2 | 1
19th | +9/+4 | +6 | +6 | +11 | 3 | 3 | 3 | 3 | 3 | 2
20th | +10/+5 | +6 | +6 | +12 | 3 | 3 | 3 | 3 | 3 | 2
Class Features
All of the following are class features of the adept NPC class.
Weapon and Armor Proficiency: Adepts are skilled with all simple weapons. Adepts are not proficient with any type of armor nor with shields.
Spells: An adept casts divine spells which are drawn from the adept spell list (see below). Like a cleric, an adept must choose and prepare her spells in advance. Unlike a cleric, an adept cannot spontaneously cast cure or inflict spells.
To prepare or cast a spell, an adept must have a Wisdom score equal to at least 10 + the spell level. The Difficulty Class for a saving throw against an adept''s spell is 10 + the spell level + the adept''s Wisdom modifier.
Adepts, unlike wizards, do not acquire their spells from books or scrolls, nor do they prepare them through study. Instead, they meditate or pray for their spells, receiving them as divine inspiration or through their own strength of faith. Each adept must choose a time each day at which she must spend an hour in quiet contemplation or supplication to regain her daily allotment of spells. Time spent resting has no effect on whether an adept can prepare spells.
Like other spellcasters, an adept can cast only a certain number of spells of each spell level per day. Her base daily spell allotment is given on Table: The Adept. In addition, she receives bonus spells per day if she has a high Wisdom score.
When Table: The Adept indicates that the adept gets 0 spells per day of a given spell level, she gains only the bonus spells she would be entitled to based on her Wisdom score for that spell level.
Each adept has a particular holy symbol (as a divine focus) depending on the adept''s magical tradition.
Summon Familiar: At 2nd level, an adept can call a familiar, just as a sorcerer or wizard can.
Adept Spell List
Adepts choose their spells from the following list.
0 Level: create water, cure minor wounds, detect magic, ghost sound, guidance, light, mending, purify food and drink, read magic, touch of fatigue.
1st Level: bless, burning hands, cause fear, command, comprehend languages, cure light wounds, detect chaos, detect evil, detect good, detect law, endure elements, obscuring mist, protection from chaos, protection from evil, protection from good, protection from law, sleep.
2nd Level: aid, animal trance, bear''s endurance, bull''s strength, cat''s grace, cure moderate wounds, darkness, delay poison, invisibility, mirror image, resist energy, scorching ray, see invisibility, web.
3rd Level: animate dead, bestow curse, contagion, continual flame, cure serious wounds, daylight, deeper darkness, lightning bolt, neutralize poison, remove curse, remove disease, tongues.
4th Level: cure critical wounds, minor creation, polymorph, restoration, stoneskin, wall of fire.
5th Level: baleful polymorph, break enchantment, commune, heal, major creation, raise dead, true seeing, wall of stone.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(13,'Aristocrata','Ari','Inicial','d8',15,'6','6','12',4,'543216',1,NULL,NULL,NULL,NULL,NULL,NULL,'aristocrata',NULL,NULL,'Hit Die: d8.
Class Skills
The aristocrat''s class skills (and the key ability for each skill) are Appraise (Int), Bluff (Cha), Diplomacy (Cha), Disguise (Cha), Forgery (Int), Gather Information (Cha), Handle Animal (Cha), Intimidate (Cha), Knowledge (all skills taken individually) (Int), Listen (Wis), Perform (Cha), Ride (Dex), Sense Motive (Wis), Speak Language, Spot (Wis), Swim (Str), and Survival (Wis).
Skill Points at 1st Level: (4 + Int modifier) x4.
Skill Points at Each Additional Level: 4 + Int modifier.
Table: The Aristocrat
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save
1st | +0 | +0 | +0 | +2
2nd | +1 | +0 | +0 | +3
3rd | +2 | +1 | +1 | +3
4th | +3 | +1 | +1 | +4
5th | +3 | +1 | +1 | +4
6th | +4 | +2 | +2 | +5
7th | +5 | +2 | +2 | +5
8th | +6/+1 | +2 | +2 | +6
9th | +6/+1 | +3 | +3 | +6
10th | +7/+2 | +3 | +3 | +7
11th | +8/+3 | +3 | +3 | +7
12th | +9/+4 | +4 | +4 | +8
13th | +9/+4 | +4 | +4 | +8
14th | +10/+5 | +4 | +4 | +9
15th | +11/+6/+1 | +5 | +5 | +9
16th | +12/+7/+2 | +5 | +5 | +10
17th | +12/+7/+2 | +5 | +5 | +10
18th | +13/+8/+3 | +6 | +6 | +11
19th | +14/+9/+4 | +6 | +6 | +11
20th | +15/+10/+5 | +6 | +6 | +12
Class Features
The following is a class feature of the aristocrat NPC class.
Weapon and Armor Proficiency: The aristocrat is proficient in the use of all simple and martial weapons and with all types of armor and shields.','sim','sim',NULL,'sim','sim','sim','sim'),
(14,'Plebeu','Plb','Inicial','d4',10,'6','6','6',2,'213456',1,NULL,NULL,NULL,NULL,NULL,NULL,'plebeu',NULL,NULL,'Hit Die: d4.
Class Skills
The commoner''s class skills (and the key ability for each skill) are Climb (Str), Craft (Int), Handle Animal (Cha), Jump (Str), Listen (Wis), Profession (Wis), Ride (Dex), Spot (Wis), Swim (Str), and Use Rope (Dex).
Skill Points at 1st Level: (2 + Int modifier) x 4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Commoner
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save
1st | +0 | +0 | +0 | +0
2nd | +1 | +0 | +0 | +0
3rd | +1 | +1 | +1 | +1
4th | +2 | +1 | +1 | +1
5th | +2 | +1 | +1 | +1
6th | +3 | +2 | +2 | +2
7th | +3 | +2 | +2 | +2
8th | +4 | +2 | +2 | +2
9th | +4 | +3 | +3 | +3
10th | +5 | +3 | +3 | +3
11th | +5 | +3 | +3 | +3
12th | +6/+1 | +4 | +4 | +4
13th | +6/+1 | +4 | +4 | +4
14th | +7/+2 | +4 | +4 | +4
15th | +7/+2 | +5 | +5 | +5
16th | +8/+3 | +5 | +5 | +5
17th | +8/+3 | +5 | +5 | +5
18th | +9/+4 | +6 | +6 | +6
19th | +9/+4 | +6 | +6 | +6
20th | +10/+5 | +6 | +6 | +6
Class Features
The following is a class feature of the commoner NPC class.
Weapon and Armor Proficiency: The commoner is proficient with one simple weapon. He is not proficient with any other weapons, nor is he proficient with any type of armor or shields.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(15,'Especialista','Esp','Inicial','d6',15,'6','6','12',6,'423165',1,NULL,NULL,NULL,NULL,NULL,NULL,'especialista',NULL,NULL,'Hit Die: d6.
Class Skills
The expert can choose any ten skills to be class skills.
Skill Points at 1st Level: (6 + Int modifier) x4.
Skill Points at Each Additional Level: 6 + Int modifier.
Table: The Expert
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save
1st | +0 | +0 | +0 | +2
2nd | +1 | +0 | +0 | +3
3rd | +2 | +1 | +1 | +3
4th | +3 | +1 | +1 | +4
5th | +3 | +1 | +1 | +4
6th | +4 | +2 | +2 | +5
7th | +5 | +2 | +2 | +5
8th | +6/+1 | +2 | +2 | +6
9th | +6/+1 | +3 | +3 | +6
10th | +7/+2 | +3 | +3 | +7
11th | +8/+3 | +3 | +3 | +7
12th | +9/+4 | +4 | +4 | +8
13th | +9/+4 | +4 | +4 | +8
14th | +10/+5 | +4 | +4 | +9
15th | +11/+6/+1 | +5 | +5 | +9
16th | +12/+7/+2 | +5 | +5 | +10
17th | +12/+7/+2 | +5 | +5 | +10
18th | +13/+8/+3 | +6 | +6 | +11
19th | +14/+9/+4 | +6 | +6 | +11
20th | +15/+10/+5 | +6 | +6 | +12
Class Features
The following is a class feature of the expert NPC class.
Weapon and Armor Proficiency: The expert is proficient in the use of all simple weapons and with light armor but not shields.','sim',NULL,NULL,'sim',NULL,NULL,NULL),
(18,'Combatente','Cmb','Inicial','d8',20,'12','6','6',2,'132645',1,NULL,NULL,NULL,NULL,NULL,NULL,'combatente',NULL,NULL,'Hit Die: d8.
Class Skills
The warrior''s class skills (and the key ability for each skill) are Climb (Str), Handle Animal (Cha), Intimidate (Cha), Jump (Str), Ride (Dex), and Swim (Str).
Skill Points at 1st Level: (2 + Int modifier) x 4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Warrior
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save
1st | +1 | +2 | +0 | +0
2nd | +2 | +3 | +0 | +0
3rd | +3 | +3 | +1 | +1
4th | +4 | +4 | +1 | +1
5th | +5 | +4 | +1 | +1
6th | +6/+1 | +5 | +2 | +2
7th | +7/+2 | +5 | +2 | +2
8th | +8/+3 | +6 | +2 | +2
9th | +9/+4 | +6 | +3 | +3
10th | +10/+5 | +7 | +3 | +3
11th | +11/+6/+1 | +7 | +3 | +3
12th | +12/+7/+2 | +8 | +4 | +4
13th | +13/+8/+3 | +8 | +4 | +4
14th | +14/+9/+4 | +9 | +4 | +4
15th | +15/+10/+5 | +9 | +5 | +5
16th | +16/+11/+6/+1 | +10 | +5 | +5
17th | +17/+12/+7/+2 | +10 | +5 | +5
18th | +18/+13/+8/+3 | +11 | +6 | +6
19th | +19/+14/+9/+4 | +11 | +6 | +6
20th | +20/+15/+10/+5 | +12 | +6 | +6
Class Features
The following is a class feature of the warrior NPC class.
Weapon and Armor Proficiency: The warrior is proficient in the use of all simple and martial weapons and all armor and shields.','sim','sim',NULL,'sim','sim','sim','sim'),
(19,'Agente Recuperador','AgR','Épico','d6',10,'6','6','6',6,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TEN>10|<TAL>316|','agente recuperador',NULL,NULL,'Hit Die: d6.
Requirements
To qualify to become an agent retriever, a character must fulfill all the following criteria.
Alignment: Any lawful.
Skills: Gather Information 24 ranks, Knowledge (the planes) 15 ranks.
Feats: Track.
Class Skills
The agent retriever''s class skills (and the key ability for each skill) are Appraise (Int), Decipher Script (Int), Diplomacy (Cha), Forgery (Int), Gather Information (Cha), Knowledge (arcana) (Int), Knowledge (geography) (Int), Knowledge (history) (Int), Knowledge (local) (Int), Knowledge (the planes) (Int), Listen (Wis), Search (Int), and Spot (Wis), Survival (Wis).
Skill Points at Each Level: 6 + Int modifier.
Table: The Agent Retriever
Level | Special | Spells per Day
1st | Uncanny location, tracking bonus +10 | +1 level of existing class
2nd | Plane Shift 1/day | +1 level of existing class
3rd | Force sphere 1/day | +1 level of existing class
4th | Ethereal Jaunt 1/day | +1 level of existing class
5th | Bonus feat | +1 level of existing class
6th | Tracking bonus +20 | +1 level of existing class
7th | Plane Shift 2/day | +1 level of existing class
8th | Force sphere 2/day | +1 level of existing class
9th | Ethereal Jaunt 2/day | +1 level of existing class
10th | Bonus feat | +1 level of existing class
Class Features
The following are class features of the agent retriever prestige class.
Weapon and Armor Proficiency: An agent retriever gains no proficiency with any weapons, armor, or shields.
Spells per Day/Spells Known: At each agent retriever level, the character gains new spells per day (and spells known, if applicable) as if he or she had also gained a level in a spellcasting class to which he or she belonged before adding the prestige class level. If already an epic spellcaster, the character gains only the benefit noted under the Spells entry for that epic class. He or she does not, however, gain any other benefit a character of that class would have gained. If the character had more than one spellcasting class before becoming an agent retriever, the player must decide to which class to add the new level for the purpose of determining spells per day.
uncanny location (Sp): When a agent retriever spends one day attuning him or herself to a person or object he or she is seeking, he or she automatically determines that person''s or item''s location as the discern location spell. Once he or she has established a sense of the location, the agent retriever can maintain this uncanny link even if the target moves, but only so long as he or she hunts down this person or item to the exclusion of all other pursuits. If he or she ever turns aside to undertake a second pursuit, the uncanny location ends, and the agent retriever must spend another day to reattune him or herself to the target.
Tracking Bonus (Ex): The agent retriever gains a +10 insight bonus on Wilderness Lore checks to track the quarry. This bonus increases by +10 every five levels thereafter.
Plane Shift (Sp): The agent retriever can use Plane Shift as a 14th-level caster once per day starting at 2nd level, plus one additional time per day every five levels thereafter.
Force sphere (Sp): The agent retriever gains the ability to call forth a force sphere. The agent retriever can attempt to enclose any creature or object he or she can see within 30 feet. The target is allowed a Reflex saving throw (DC 20 + 1/2 the class level of the agent retriever + the agent retriever''s Dexterity modifier). Those who fail are then encapsulated in a sphere of force with a radius of up to 50 feet (the sphere is only as large as it needs to be, up to its maximum radius). Those trapped inside cannot escape except with methods that can bypass or destroy a wall of force. The sphere persists as long as the agent retriever desires, up to a maximum of seven days. A captured target does not count toward the capacity of the agent retriever''s Plane Shift ability, and the agent retriever can plane shift with the target despite the presence of the force sphere. The agent retriever can use this power once per day at 3rd level, plus one additional time per day every five levels thereafter.
Ethereal Jaunt (Sp): The agent retriever can use Ethereal Jaunt as a 14th-level caster once per day at 4th level, plus one additional time per day every five levels thereafter.
Bonus Feats: The agent retriever gets a bonus feat at 5th level and an additional bonus feat every five levels thereafter. These bonus feats must be selected from the following list: Epic Endurance, Epic Prowess, Epic Speed, Epic Toughness, Epic Weapon Focus, Fast Healing, Improved Combat Casting, Improved Spell Capacity, Legendary Climber, Legendary Rider, Legendary Tracker, Perfect Health, Permanent Emanation, Spontaneous Spell, Storm of Throws, Swarm of Arrows, and Uncanny Accuracy.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(20,'Observador Cósmico','ObC','Épico','d4',10,'6','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TAL>308|','observador cosmico',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a cosmic descryer, a character must fulfill all the following criteria.
Skills: Knowledge (the planes) 24 ranks.
Feats: Spell Focus (Conjuration).
Epic Feats: Energy Resistance.
Spells: Ability to cast gate plus any planar ally or planar binding spell.
Special: Must have previously traveled to any other plane of existence.
Class Skills
The cosmic descryer''s class skills (and the key ability for each skill) are Bluff (Cha), Concentration (Con), Craft (Int), Diplomacy (Cha), Knowledge (arcana) (Int), Knowledge (religion) (Int), Knowledge (the planes) (Int), Profession (Wis), Sense Motive (Wis), and Spellcraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Cosmic Descryer
Level | Special | Spells per Day
1st | Superior planar summoning (+4 HD)
2nd | Naturalization (1 plane) | +1 level of existing class
3rd | Enduring gate (1 day)
4th | Naturalization (2 planes) | +1 level of existing class
5th | Bonus feat, superior planar summoning (+8 HD)
6th | Naturalization (3 planes), enduring gate (2 days) | +1 level of existing class
7th | Cosmic connection 1/day
8th | Naturalization (4 planes) | +1 level of existing class
9th | Superior planar summoning (+12 HD), enduring gate (3 days)
10th | Naturalization (5 planes), bonus feat | +1 level of existing class
Class Features
The following are class features of the cosmic descryer prestige class.
Weapon and Armor Proficiency: A cosmic descryer gains no proficiency with any weapons, armor, or shields.
Spells per Day/Spells Known: At every other cosmic descryer level, the character gains new spells per day (and spells known, if applicable) as if he or she had also gained a level in a spellcasting class to which he or she belonged before adding the prestige class level. If already an epic spellcaster, the character gains only the benefit noted under the Spells entry for that epic class. He or she does not, however, gain any other benefit a character of that class would have gained. If the character had more than one spellcasting class before becoming a cosmic descryer, the player must decide to which class to add the new level for the purpose of determining spells per day.
Superior Planar Summoning (Ex): Beginning at 1st level, the cosmic descryer can increase the power of any of the following spells-elemental swarm, gate, greater planar ally, greater planar binding, summon monster IX, or summon nature''s ally IX-to affect or summon outsiders of 4 Hit Dice higher than the spell''s normal limit or conjure creatures with 4 Hit Dice of advancement. Every four levels thereafter, the cosmic descryer can increase the number of extra Hit Dice by 4.
Naturalization (Ex): Starting at 2nd level, the cosmic descryer develops a natural affinity for one plane that he or she has visited, becoming resistant to any spells and spell-like effects that would normally affect any creature not native to that plane. Every two levels thereafter, the cosmic descryer gains naturalization to one additional plane.
Enduring Gate (Su): Starting at 3rd level, as a full-round action, the cosmic descryer can make any casting of the gate spell remain for a full day, rather than disappearing after 1 round per caster level. Every three levels thereafter, the cosmic descryer can increase the duration of gate by one additional day.
Bonus Feat (Ex): The cosmic descryer gains a bonus feat at 5th level and an additional bonus feat every five levels thereafter. These bonus feats must be selected from the following list: Augmented Alchemy, Automatic Quicken Spell, Automatic Silent Spell, Automatic Still Spell, Combat Casting, Craft Epic Magic Arms and Armor, Craft Epic Rod, Craft Epic Staff, Craft Epic Wondrous Item, Efficient Item Creation, Enhance Spell, Epic Spell Focus, Epic Spell Penetration, Epic Spellcasting, Familiar Spell, Forge Epic Ring, Ignore Material Components, Improved Combat Casting, Improved Heighten Spell, Improved Metamagic, Improved Spell Capacity, Intensify Spell, Multispell, Permanent Emanation, Scribe Epic Scroll, Spell Focus, Spell Knowledge, Spell Mastery, Spell Opportunity, Spell Penetration, Spell Stowaway, Spontaneous Spell, Tenacious Magic.
Cosmic Connection (Su): At 7th level, the cosmic descryer may join with the massive energy of the multiverse once per day, plus one additional time per day every five levels thereafter. The cosmic descryer can remain connected for a number of minutes equal to his or her class level. While connected, the character is immune to critical hits, is a native on any plane he or she visits, and can use dimension door at will as a 20th-level caster. The cosmic descryer can draw off excess energy from the multiverse itself to increase his or her effective caster level or enhance any attack roll, saving throw, skill check, or ability check. Drawing off excess energy from the multiverse is dangerous, and it deals the cosmic descryer 5 points of damage for each +1 bonus applied to a single roll or +1 caster level on a single spell.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(23,'Emissário Divino','EmD','Épico','d10',10,'6','6','6',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<BBA>23|<TAL>319|','emissario divino',NULL,NULL,'Hit Die: d10.
Requirements
To become a divine emissary, the character must fulfill all the following criteria.
Base Attack Bonus: +23.
Feats: Weapon Focus (deity''s favored weapon).
Epic Feat: Great Smiting.
Skills: Knowledge (religion) 10 ranks.
Special: Must have a patron deity. Furthermore, the potential divine emissary must complete some quest that furthers his or her deity''s goals so much that it impresses the deity.
Class Skills
The divine emissary''s class skills (and the key ability for each) are: Concentration (Con), Craft (Int), Diplomacy (Cha), Disguise (Cha), Gather Information (Cha), Heal (Wis), Intimidate (Cha), Knowledge (religion) (Int), Profession (Wis), Search (Int), Sense Motive (Wis), Spellcraft (Int), Spot (Wis), and Use Magic Device (Cha).
Skill Points at Each Level: 4 + Int modifier.
Table: The Divine Emissary
Level | Special
1st | Divine inspiration 1/day, granted domain
2nd | Extra smite 2/day
3rd | greater planar ally 1/day
4th | Divine inspiration 2/day
5th | Extra smite 3/day
6th | Bonus feat
7th | Divine inspiration 3/day
8th | Extra smite 4/day
9th | Divine hand 1/day
10th | Divine inspiration 4/day
Class Features
All the following are features of the divine emissary prestige class.
Spells per Day/Spells Known: At each divine emissary level, the character gains new spells per day (and spells known, if applicable) as if he or she had also gained a level in a spellcasting class to which he or she belonged before adding the prestige class level. If already an epic spell-caster, the character gains only the benefit noted under the Spells entry for that epic class. He or she does not, however, gain any other benefit a character of that class would have gained. If the character had more than one spellcasting class before becoming a divine emissary, the player must decide to which class to add the new level for the purpose of determining spells per day.
Special Mount: If he or she has one, the divine emissary''s special mount continues to increase in power. Every five levels after 1st, the special mount gains +2 bonus Hit Dice, its natural armor increases by +2, its Strength adjustment increases by +1, and its Intelligence increases by +1. The mount''s spell resistance equals the divine emissary''s class level + the class level that provided the special mount + 5.
Granted Domain (Ex): A divine emissary gains access to one of his or her deity''s domains, as well as the granted power of that domain. The extra domain expands a paladin''s selection of spells, but he or she does not gain the ability to cast higher-level spells than he or she otherwise could. Clerics gain an additional domain but otherwise use the rules for preparing spells from their domains normally.
Divine inspiration (Sp): A divine emissary gains a +2 luck bonus on his or her attack and damage rolls for 10 rounds, once per day at 1st level, plus one additional time per day every three levels thereafter.
Extra Smite (Su): A divine emissary can use his or her smite ability two extra times per day, plus one additional time per day every three levels thereafter. To determine the damage with any smite attack, a divine emissary adds together his or her divine emissary levels and class levels that originally conferred the smite ability.
greater planar ally (Sp): The emissary can call a greater planar ally (as the spell) once per day at 3rd level, plus one additional time per day every ten levels thereafter. The ally does not request a return favor when a divine emissary uses this ability.
Bonus Feats: The divine emissary gains a bonus feat at 6th level and an additional bonus feat every ten levels thereafter. These bonus feats must be selected from the following list: Armor Skin, Devastating Critical, Epic Leadership, Epic Prowess, Epic Reputation, Epic Toughness, Epic Weapon Focus, Great Smiting, Holy Strike, Improved Aura of Courage, Improved Combat Casting, Improved Spell Capacity, Legendary Commander, Legendary Rider, Overwhelming Critical, Perfect Health, Permanent Emanation, Planar Turning, Positive Energy Aura, Spectral Strike, Spontaneous Spell, Widen Aura of Courage.
Divine Hand (Su): As a free action, the emissary gains a +20 sacred (or profane if appropriate) bonus on his next melee or ranged attack roll, as long as the attack is made with the deity''s favored weapon. The emissary can use divine hand once per day at 9th level, plus one additional time per day every ten levels thereafter.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(25,'Infiltrador Épico','InE','Épico','d6',10,'6','6','6',8,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TEN>50|<TAL>339|','infiltrador epico',NULL,NULL,'Hit Die: d6.
Requirements
To qualify to become an epic infiltrator, a character must fulfill all the following criteria.
Alignment: Any nonchaotic.
Skills: Bluff 24 ranks, Diplomacy 10 ranks, Disguise 24 ranks, Spot 10 ranks.
Feats: Alertness.
Epic Feat: Polyglot.
Special: Must have successfully spent one month using the Disguise skill to pose as someone else.
Class Skills
The epic infiltrator''s class skills (and the key ability for each skill) are Appraise (Int), Balance (Dex), Bluff (Cha), Climb (Str), Craft (Int), Decipher Script (Int), Diplomacy (Cha), Disable Device (Int), Disguise (Cha), Escape Artist (Dex), Forgery (Int), Gather Information (Cha), Hide (Dex), Intimidate (Cha), Jump (Str), Listen (Wis), Move Silently (Dex), Open Lock (Dex), Profession (Wis), Sense Motive (Wis), Sleight of Hand (Dex), and Spot (Wis).
Skill Points at Each Level: 8 + Int modifier.
Table: The Epic Infiltrator
Level | Special
1st | Improved cover identity (3), sneak attack +1d6
2nd | Specialist training
3rd | Read thoughts 1/day, Mind Blank 1/day
4th | Far senses 1/day, sneak attack +2d6
5th | Specialist training, improved cover identity (4)
6th | Far senses 2/day
7th | Read thoughts 2/day, sneak attack +3d6
8th | Far senses 3/day, specialist training
9th | Improved cover identity (5)
10th | Far senses 4/day, sneak attack +4d6
Class Features
The following are class features of the epic infiltrator prestige class.
Weapon and Armor Proficiency: An epic infiltrator is proficient with all simple and martial weapons, all armor, and shields.
Improved Cover Identity (Ex/Su): At 1st level, an epic infiltrator establishes three specific cover identities, plus one additional cover identity every four levels thereafter. While operating in a cover identity, the epic infiltra-tor gains a +4 circumstance bonus on Disguise checks and a +2 circumstance bonus on Bluff and Gather Information checks. When the epic infiltrator has the option of adding a new cover identity, he or she may instead work on further perfecting a cover identity already possessed. An improved cover identity grants a +6 circumstance bonus on Disguise checks and a +4 circumstance bonus on Bluff and Gather Information checks while operating in that identity. A specific cover identity may be improved multiple times, each time adding +2 to the bonuses. It is impossible to detect the epic infiltrator''s alignment with any form of divination. This ability functions exactly like an undetectable alignment spell, except that it is always active as a supernatural ability. Only divinations are confounded; spells that function only against certain alignments affect the epic infiltrator normally. Should the epic infiltrator wish to ''retire'' a cover identity and develop a new one, he or she must spend one week practicing the new identity before he or she earns the bonuses. Cover identities do not in themselves provide the epic infiltrator with additional skills, proficiencies, or class features that others might expect of the pretended professions. The epic infiltrator can switch cover identities or don a disguise using the Disguise skill in 1d3 minutes. He or she can also put on or take off armor in one-half the normal time.
Sneak Attack: If an epic infiltrator can catch an opponent when the opponent is unable to defend effectively from his or her attack, he or she can strike a vital spot for extra damage. Any time the epic infiltrator''s target would be denied his or her Dexterity bonus to AC (whether he or she actually has a Dexterity bonus or not), the epic infiltrator''s attack deals +1d6 points of damage. This extra damage increases by +1d6 points every three levels. Should the epic infiltrator score a critical hit with a sneak attack, this extra damage is not multiplied. Ranged attacks can only count as sneak attacks if the target is 30 feet away or less. With a sap or an unarmed strike, the epic infiltrator can make a sneak attack that deals subdual damage instead of normal damage. He or she cannot use a weapon that deals normal damage to deal subdual damage in a sneak attack, not even with the usual -4 penalty. An epic infiltrator can only sneak attack living creatures with discernible anatomies-undead, constructs, oozes, plants, and incorporeal creatures lack vital areas to attack. Additionally, any creature immune to critical hits is similarly immune to sneak attacks. Also, the epic infiltrator must also be able to see the target well enough to pick out a vital spot and must be able to reach a vital spot. The epic infiltrator cannot sneak attack while striking at a creature with concealment or by striking the limbs of a creature whose vitals are beyond reach. If an epic infiltrator gets a sneak attack bonus from another source, the bonuses to damage stack.
Specialist Training (Ex): At 2nd level, the epic infiltrator gains the benefit of focusing his or her craft on a particular type of work, specializing in one of the following categories and receiving a +3 bonus on all checks with the listed skills. Every three levels thereafter, the epic infiltrator gains specialist training again. He or she may select the same category more than once.
Concealment: Bluff, Disguise, and Forgery.
Subterfuge: Hide, Move Silently, Open Lock, and Pick Pocket.
Espionage: Listen, Search, and Spot.
Interaction: Diplomacy, Gather Information, Intimidate, and Sense Motive.
Read Thoughts (Su): Beginning at 3rd level, the epic infiltrator can detect thoughts as the spell cast by a 15th-level caster, except that it targets a single mind. Every four levels thereafter, the epic infiltrator can per-form this ability one additional time per day.
Far Senses (Su): Starting at 4th level, the epic infiltrator can extend his or her vision or hearing into an area beyond his or her normal range, once per day, to a distance of 20 feet plus an additional 20 feet per epic infiltrator level. The epic infiltrator must have personally visited the physical location earlier to use far senses on it. Barriers do not impede far senses, and low-light vision or darkvision function normally if the epic infiltrator has one or both of those abilities. Far senses can also apply to the epic infiltrator''s read thoughts ability. Every two levels beyond 4th the epic infiltrator can perform this ability one additional time per day. This ability functions as the clairaudience/clairvoyance spell cast by a 15th-level caster, except for the limit on range, the need to know the locale beforehand, and the ability to use the read thoughts ability.
Mind Blank (Sp): At 3rd level, the epic infiltrator can become immune to all mind-affecting spells and divinations once per day, plus one additional time per day every eight levels thereafter. This ability works as the Mind Blank spell cast by a 15th-level caster.','sim','sim',NULL,'sim','sim','sim','sim'),
(26,'Guardião Supremo','GuS','Épico','d10',10,'6','6','6',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<BBA>15|<TAL>339,275|','guardiao supremo',NULL,NULL,'Hit Die: d10.
Requirements
To qualify to become a guardian paramount, a character must fulfill all the following criteria.
Base Attack Bonus: +15.
Skills: Spot 13 ranks.
Feats: Alertness, Lightning Reflexes.
Epic Feats: Blinding Speed, Superior Initiative.
Special: Uncanny dodge, evasion.
Class Skills
The guardian paramount''s class skills (and the key ability for each skill) are Bluff (Cha), Climb (Str), Diplomacy (Cha), Intimidate (Cha), Jump (Str), Listen (Wis), Profession (Wis), and Spot (Wis).
Skill Points at Each Level: 4 + Int modifier.
Table: The Guardian Paramount
Level | Special
1st | Bonus feat, uncanny dodge enabler 3/day
2nd | Evasive preceptor 1/day
3rd | Protective Aura 1/day
4th | Bonus feat, uncanny dodge enabler 4/day
5th | Adjust probability 2/day, evasive preceptor 2/day
6th | Call Back 1/day, Protective Aura 2/day
7th | Bonus feat, uncanny dodge enabler 5/day
8th | Evasive preceptor 3/day, adjust probability 3/day
9th | Protective Aura 3/day
10th | Bonus feat, uncanny dodge enabler 6/day
Class Features
The following are class features of the guardian paramount prestige class.
Weapon and Armor Proficiency: A guardian paramount is proficient with all simple and martial weapons, all armor, and shields.
Bonus Feats: The guardian paramount gets a bonus feat at 1st level and an additional bonus feat every three levels thereafter. These bonus feats must be selected from the following list: Bulwark of Defense, Combat Archery, Damage Reduction, Dexterous Fortitude, Dexterous Will, Epic Dodge, Epic Fortitude, Epic Reflexes, Epic Reputation, Epic Skill Focus, Epic Speed, Epic Toughness, Epic Trapfinding, Epic Will, Exceptional Deflection, Fast Healing, Great Dexterity, Improved Combat Reflexes, Improved Sneak Attack, Improved Spell Resistance, Infinite Deflection, Legendary Climber, Lingering Damage, Mobile Defense, Perfect Health, Reflect Arrows, Self-Concealment, Sneak Attack of Opportunity, Spellcasting Harrier, and Uncanny Accuracy.
Uncanny Dodge Enabler (Ex): The guardian paramount must have the uncanny dodge class feature to qualify for the prestige class, so at a minimum the guardian paramount has the extraordinary ability to retain his or her Dexterity bonus to AC (if any) regardless of being caught flat-footed or struck by an invisible attacker. It is possible that the character has higher-level aspects of the uncanny dodge ability. Whatever the level of uncanny dodge attained by the character, the guardian paramount can extend the features of his or her uncanny dodge ability to include any one creature he or she designates within 5 feet of him or her (he or she can designate a creature or change designations as a free action once per round). The guardian paramount can extend his or her uncanny dodge ability three times per day at 1st level, plus one additional time per day every three levels thereafter.
Evasive Preceptor (Ex): The guardian paramount must have the evasion class feature, which allows the character to take no damage from an area attack with a successful Reflex save. He or she may also have improved evasion, though this is not a prerequisite. The character can extend evasion or improved evasion to include any one creature he or she designates within 5 feet of him or her. The guardian paramount can extend his or her evasion ability once per day at 2nd level, plus one additional time per day every three levels thereafter.
Protective Aura (Sp): Starting at 3rd level, the guardian paramount can use a special form of shield other once per day, plus one additional time per day every three levels thereafter. When a guardian paramount creates a protective aura, the transferred wounds are dealt to the guardian paramount as subdual damage, not normal damage, as with the shield other spell. Otherwise, the guardian paramount''s Protective Aura functions like the shield other spell cast by an 8th-level cleric.
Adjust Probability (Ex): On reaching 5th level, the guardian paramount gains the ability to affect probability twice per day, plus one additional time per day per three levels thereafter. The guardian paramount can force a reroll of one attack roll, check, or saving throw that another creature within 25 feet-friend or enemy-just made. The guardian paramount can find out whether the attack roll, check, or save would have succeeded before using this ability. The recipient must take the second roll, whether it''s better or worse than the original roll. The use of this ability takes place outside the normal initiative order, but the paramount guardian can''t use it if he or she is flat-footed or unable to see the situation resulting in the roll. The guardian paramount must decide whether to reroll as soon as the result of the attack roll, check, or save is known.
Call Back (Sp): On reaching 6th level, the guardian paramount gains the ability to return a dead creature that he or she has previously used any of his or her other class abilities on back to life, as if he or she had cast true resurrection as a 20th-level cleric. The character can use this ability once per day, plus one additional time per day every six levels.','sim','sim',NULL,'sim','sim','sim','sim'),
(28,'Grande Proselitista','GrP','Épico','d8',10,'6','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<MCC>D5|<TAL>272|','grande proselitista',NULL,NULL,'Hit Die: d8.
Requirements
To qualify to become a high proselytizer, a character must fulfill all the following criteria.
Skills: Diplomacy 12 ranks and either Knowledge (religion) 24 ranks or Knowledge (nature) 24 ranks.
Feats: Leadership.
Epic Feats: Epic Leadership.
Spells: Ability to cast 5th-level divine spells.
Special: Must have a patron deity.
Class Skills
The high proselytizer''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Heal (Wis), Knowledge (arcana) (Int), Knowledge (religion) (Int), Profession (Wis), Sense Motive (Wis), and Spellcraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The High Proselytizer
Level | Special | Spells per Day
1st | proselytize 1/day
2nd | heal 1/day | +1 level of divine spellcasting class
3rd | Proselytize (deific touch) 1/day
4th | Bonus feat | +1 level of divine spellcasting class
5th | Proselytize (deific word) 1/day
6th | heal 2/day | +1 level of divine spellcasting class
7th | Proselytize (deific face) 1/day
8th | Bonus feat | +1 level of divine spellcasting class
9th | Proselytize (deific aura) 1/day
10th | heal 3/day | +1 level of divine spellcasting class
Class Features
The following are class features of the high proselytizer prestige class.
Weapon and Armor Proficiency: High proselytizers are proficient with all simple weapons, all armor, and all shields.
Spells per Day: At every other high proselytizer level, the character gains new spells per day as if he or she had also gained a level in a divine spellcasting class to which he or she belonged before adding the prestige class level. If already an epic spellcaster, the character gains only the benefit noted under the Spells entry for that epic class. He or she does not, however, gain any other benefit a character of that class would have gained. If the character had more than one divine spellcasting class before becoming a high proselytizer, the player must decide to which class to add each high proselytizer level for the purpose of determining spells per day.
proselytize (Sp): At 1st level, the high proselytizer gains the ability to preach the word of his or her deity to large crowds with great effect. He or she may speak in such a manner once per day, plus one additional time per day per ten class levels thereafter.
proselytize has three effects. First, any time the high proselytizer is speaking in this manner, he or she is treated as though affected by a sanctuary spell. Second, his or her voice can be heard clearly by anyone within a radius of 100 feet plus 50 feet per class level, regardless of background noise, and his or her speech can be understood as though the audience were affected by a comprehend languages spell. Finally, everyone in the range of the high proselytizer''s voice immediately has a chance of becoming enraptured:
Type of Listener | Effect
Followers of the same deity | Automatic if 10 or fewer HD, otherwise Will save (DC 20 + 1/2 high proselytizer''s class level + Wis modifier)
Others of the same alignment | Automatic if 5 or fewer HD, otherwise Will save (as above)
All others | Will save (as above)
Enraptured audience members act as though affected by a symbol of persuasion, changing alignment as appropriate and otherwise functioning according to the charm person spell. The high proselytizer can inspire the crowd to take any of a number of actions, depending on his or her alignment. Any suicidal suggestion grants audience members a new saving throw to break the rapture (with the exception of low-level followers of the same deity, who never got a save in the first place). This rapture lasts for 10 minutes plus an additional 5 minutes per high proselytizer level.
At 3rd level, the high proselytizer''s proselytize ability includes deific touch once per day, plus one additional time per day per ten levels thereafter. During his or her speech, the high proselytizer can move among the enraptured, shaking hands, caressing brows, and otherwise making contact with audience members. Anyone so touched is healed of 1d4 points of damage and cured of any natural disease or poison. Up to six individuals per round can be so affected. An audience member can only benefit from deific touch once per proselytize session. The high proselytizer can use deific touch as long as his or her proselytize ability lasts.
At 5th level, the proselytize ability includes deific word once per day, plus one additional time per day per ten levels thereafter. The words spoken by the high proselytizer can, if he or she chooses, function as a triple-strength sound burst spell (3d8 points of sonic damage and a Will save to avoid being stunned for 3 rounds) to all who are not enraptured, as the spell cast by a 20th-level cleric. The deific word can occur at any point during his or her proselytize speech.
At 7th level, the proselytize ability includes deific face once per day, plus one additional time per day per ten levels thereafter. When the high proselytizer speaks, he or she can cause a blinding burst to shine from his or her face. deific face functions against all in the audience who are not enraptured as the sunburst spell cast by a 20th-level cleric. The deific face can occur at any point during his or her speech.
At 9th level, the proselytize ability includes Deific aura once per day, plus one additional time per day per ten levels thereafter. When the high proselytizer speaks, he or she can cause a rolling wave of deific power to spring from his or her body that functions as either a blasphemy, dictum, holy word, or word of chaos spell (as appropriate for his or her alignment), affecting only those in the audience who have resisted becoming enraptured. Deific aura otherwise functions as the relevant spell cast by a 20th-level cleric. The Deific aura can occur at any point during his or her speech.
heal (Sp): At 2nd level, the high proselytizer can use heal on his or herself or another creature once per day, plus one additional time per day per four levels thereafter.
Bonus Feats: The high proselytizer gets a bonus feat at 4th level and an additional bonus feat every four levels thereafter. These bonus feats must be chosen from the following list: Armor Skin, Automatic Quicken Spell, Automatic Silent Spell, Automatic Still Spell, Bonus Domain, Enhance Spell, Epic Reputation, Epic Spell Focus, Epic Spell Penetration, Epic Spellcasting, Epic Will, Extended Life Span, Great Charisma, Great Wisdom, Ignore Material Components, Improved Alignment-Based Casting, Improved Combat Casting, Improved Heighten Spell, Improved Metamagic, Improved Spell Capacity, Intensify Spell, Legendary Commander, Multispell, Negative Energy Burst, Per-manent Emanation, Planar Turning, Polyglot, Positive Energy Aura, Spectral Strike, Spell Stowaway, Spell Opportunity, Spontaneous Domain Access, Spontaneous Spell, Tenacious Magic, Undead Mastery, Zone of Animation.','sim',NULL,NULL,'sim','sim','sim','sim'),
(29,'Couraçado Lendário','CoL','Épico','d12',10,'6','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<BBA>23|<TAL>229,249,170,263|','couracado lendario',NULL,NULL,'Hit Die: d12.
Requirements
To qualify to become a legendary dreadnought, a character must fulfill all the following criteria.
Base Attack Bonus: +23.
Skills: Intimidate 15 ranks.
Feats: Combat Reflexes, Great Cleave, Improved Bull Rush, Improved Critical.
Class Skills
The legendary dreadnought''s class skills (and the key ability for each skill) are Climb (Str), Craft (Int), Intimidate (Cha), Jump (Str), and Swim (Str).
Skill Points at Each Level: 2 + Int modifier.
Table: The Legendary Dreadnought
Level | Special
1st | Unstoppable 1/day
2nd | Unmovable 1/day
3rd | Shrug off punishment
4th | Thick skinned
5th | Bonus feat
6th | Unstoppable 2/day
7th | Unmovable 2/day
8th | Shrug off punishment
9th | Thick skinned
10th | Bonus feat
Class Features
The following are class features of the legendary dreadnought prestige class.
Weapon and Armor Proficiency: A legendary dreadnought is proficient with all simple and martial weapons, all armor, and all shields.
Unstoppable (Ex): At 1st level, the legendary dreadnought can concentrate his or her power, gaining a +20 bonus on his or her Strength check to break or burst a door or item once per day, plus one additional time per day every five levels thereafter. As a special use of this ability, the legendary dreadnought can attempt to break a wall of force (Strength DC 32, and the character applies his or her unstoppable bonus to this check as well). Alternatively, the legendary dreadnought can apply the +20 bonus to a single attack roll.
Unmovable (Ex): At 2nd level, the legendary dreadnought can concentrate his or her power, making him or herself unmovable once per day, plus one additional time per day every five levels thereafter. This power grants the character a +20 bonus on any one of the following:
A grapple check made to avoid being grabbed with the improved grab ability.
A Strength check to avoid the effects of a bull rush, trip attempt, or similar effect.
A Strength check against any effect that would move the character either physically or magically.
Any one saving throw. If an effect that would move the character either physically or magically does not normally allow a saving throw, the legendary dreadnought can use this ability to gain a Will saving throw. He or she still gains the +20 bonus on the saving throw in such a case.
Shrug off Punishment (Ex): The legendary dreadnought gains 12 bonus hit points at 3rd level and 12 more every five levels thereafter.
Thick Skinned (Ex): At 4th level, the legendary dreadnought gains damage reduction 3/-. This does not stack with damage reduction granted by magic items or nonpermanent magical effects, but it does stack with any damage reduction granted by permanent magical effects, class features, the Damage Reduction feat, and this ability itself. The damage reduction improves by 3 points every five levels thereafter
Bonus Feats: The legendary dreadnought gets a bonus feat at 5th level and an additional bonus feat every five levels thereafter. These bonus feats must be selected from the following list: Armor Skin, Devastating Critical, Dire Charge, Epic Fortitude, Epic Prowess, Epic Toughness, Epic Weapon Focus, Epic Weapon Specialization, Fast Healing, Great Constitution, Great Strength, Improved Combat Reflexes, Overwhelming Critical, Penetrate Damage Reduction.','sim','sim',NULL,'sim','sim','sim','sim'),
(32,'Aparição Perfeita','ApP','Épico','d6',10,'6','6','6',8,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'aparicao perfeita',NULL,NULL,'Hit Die: d6.
Requirements
To qualify to become a perfect wight, a character must fulfill all the following criteria.
Skills: Hide 24 ranks, Move Silently 24 ranks.
Epic Feats: Self-Concealment.
Special: Sneak attack +10d6.
Class Skills
The perfect wight''s class skills (and the key ability for each skill) are Appraise (Int), Balance (Dex), Bluff (Cha), Climb (Str), Craft (Int), Disable Device (Int), Diplomacy (Cha), Disguise (Cha), Escape Artist (Dex), Gather Information (Cha), Hide (Dex), Intimidate (Wis), Jump (Str), Knowledge (any) (Int), Listen (Wis), Move Silently (Dex), Open Lock (Dex), Search (Int), Spot (Wis), Survival (Wis), Tumble (Dex), and Use Rope (Dex).
Skill Points at Each Level: 8 + Int modifier.
Table: The Perfect Wight
Level | Special
1st | Greater invisibility 1/day
2nd | Improved legerdemain 1/day
3rd | Incorporeal 1/day
4th | Shadow form 1/day
5th | Bonus feat
6th | Greater invisibility 2/day
7th | Improved legerdemain 2/day
8th | Incorporeal 2/day
9th | Shadow form 2/day
10th | Bonus feat
Class Features
The following are class features of the perfect wight prestige class.
Weapon and Armor Proficiency: A perfect wight gains no proficiency with any weapons, armor, or shields.
Greater Invisibility (Su): Starting at 1st level, the perfect wight gains the benefit of greater invisibility once per day, plus one additional time per day every five levels thereafter. The greater invisibility is as the spell cast by a 20th-level caster.
Improved Legerdemain (Su): A perfect wight can perform the following class skills at a range of 30 feet: Disable Device, Open Lock, Pick Pocket, and Search. If desired, the perfect wight can take 10 on the check. Any object manipulated during the skill check must weigh 100 pounds or less. Alternatively, the perfect wight can use improved legerdemain to make one melee sneak attack against any creature within 30 feet. The perfect wight executes the sneak attack (or death attack, if applicable) as if attacking from a flanking position. If the attack is successful, the victim is dealt the appropriate sneak attack damage despite the fact that the perfect wight and his or her weapon do not physically cross the intervening distance. A perfect wight can use improved legerdemain once per day at 2nd level, plus one additional time per day every five levels thereafter.
Incorporeal (Su): At 3rd level, the perfect wight can become incorporeal once per day, plus one additional time per day every five levels thereafter. A perfect wight can remain incorporeal for a number of rounds equal to 20 + his or her perfect wight level. As an incorporeal creature, the perfect wight can be harmed only by other incorporeal creatures, +1 or better magic weapons, and spells, spell-like abilities, and supernatural abilities. He or she is immune to all nonmagical attack forms. Even when hit by spells or magic weapons, the perfect wight has a 50% chance to ignore any damage from a corporeal source (except for force effects or attacks made with ghost touch weapons). An incorporeal perfect wight has no natural armor but has a deflection bonus equal to his or her Charisma modifier (always at least +1, even if his or her Charisma score does not normally provide a bonus). An incorporeal perfect wight can pass through solid objects at will, but not force effects. His or her attack ignores natural armor, armor, and shields, although deflection bonuses and force effects work normally against it. An incorporeal perfect wight moves silently and cannot be heard with Listen checks if he or she doesn''t wish to be. While incorporeal, the perfect wight has no Strength score, so his or her Dexterity modifier applies to both melee and ranged attacks.
Shadow Form (Su): At 4th level, the perfect wight can take shadow form once per day, plus one additional time per day every five levels thereafter. The perfect wight''s shadow form lasts 1 minute per level of the prestige class. While in shadow form the perfect wight is incorporeal (see above), is immune to critical hits, and can fly at a speed of 100 feet (good). The perfect wight can also use the substance of his or her own shadow to enhance his or her effective level on any attack roll, check, or saving throw. Drawing power from his or her own shadow form deals the perfect wight 7 points of damage for each +1 bonus on a single roll or +1 effective level for any other single use.
Bonus Feats: The perfect wight gets a bonus feat at 5th level and an additional bonus feat every five levels thereafter. These bonus feats must be selected from the following list: Blinding Speed, Combat Archery, Dexterous Fortitude, Dexterous Will, Epic Dodge, Epic Reputation, Epic Skill Focus, Epic Speed, Epic Trapfinding, Improved Combat Reflexes, Improved Sneak Attack, Legendary Climber, Lingering Damage, Self-Concealment, Sneak Attack of Opportunity, Spellcasting Harrier, Superior Initiative, Uncanny Accuracy.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(33,'Sentinela da União','SeU','Épico','d10',10,'6','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TEN>10|<BBA>21|<TAL>339,153|','sentinela da uniao',NULL,NULL,'Hit Die: d10.
Requirements
To qualify to become a Union Sentinel, a character must fulfill all the following criteria.
Alignment: Any lawful.
Base Attack Bonus: +21.
Skills: Diplomacy 8 ranks, Knowledge (local) 8 ranks.
Feats: Alertness, Improved Disarm.
Epic Feats: Armor Skin.
Special: Must reside in a demiplane-city.
Class Skills
The Union Sentinel''s class skills (and the key ability for each skill) are Diplomacy (Cha), Gather Information (Cha), Intimidate (Cha), Knowledge (local) (Int), Listen (Wis), Profession (Wis), Search (Int), Sense Motive (Wis), and Spot (Wis).
Skill Points at Each Level: 2 + Int modifier.
Table: The Union Sentinel
Level | Special
1st | sending 1/day, shield of law 1/day
2nd | Freedom 1/day, knock 1/day
3rd | Dimensional anchor 1/day
4th | Portal guardian 1/day, shield of law 2/day
5th | forcecage 1/day
6th | Dimensional anchor 2/day, knock 2/day
7th | imprisonment 1/day, shield of law 3/day
8th | Freedom 2/day, sending 2/day
9th | Dimensional anchor 3/day
10th | knock 3/day, forcecage 2/day, portal guardian 2/day, shield of law 4/day
Class Features
The following are class features of the Union Sentinel prestige class.
Weapon and Armor Proficiency: Union Sentinels are proficient with all simple and martial weapons, all armor, and all shields.
sending (Sp): At 1st level, the Union Sentinel gains the use of the sending spell as a spell-like ability once per day, plus one additional time per day every seven levels thereafter. This ability functions as the spell cast by a 15th-level caster.
shield of law (Sp): At 1st level, the Union Sentinel gains the use of the shield of law spell as a spell-like ability once per day, plus one additional time per day every three levels thereafter. This ability functions as the spell cast by a 15th-level caster.
Freedom (Sp): At 2nd level, the Union Sentinel gains the use of the Freedom spell as a spell-like ability once per day, plus one additional time per day every six levels thereafter. This ability functions as the spell cast by an 18th-level caster.
knock (Sp): At 2nd level, the Union Sentinel gains the use of the knock spell as a spell-like ability once per day, plus one additional time per day every four levels thereafter. This ability functions as the spell cast by a 15th-level caster.
Dimensional anchor (Sp): At 3rd level, the Union Sentinel gains the use of the Dimensional anchor spell as a spell-like ability once per day, plus one additional time per day every three levels thereafter. This ability functions as the spell cast by a 15th-level caster.
Portal Guardian (Su): A 4th-level Union Sentinel can become a portal guardian once per day, plus one additional time per day every six levels thereafter. The Union Sentinel must position him or herself within 5 feet of a portal or gate, and while he or she remains, the portal cannot be activated from either side by any means. The Union Sentinel can defend him or herself and use any of his or her other abilities normally, as long as he or she remains adjacent to the blocked portal. This ability only functions against portals and the gate spell, not against creatures with other spell-like or supernatural interplanar traveling abilities.
forcecage (Sp): At 5th level, the Union Sentinel gains the use of the forcecage spell as a spell-like ability once per day, plus one additional time per day every five levels thereafter. This ability functions as the spell cast by a 20th-level caster.
imprisonment (Sp): At 7th level, the Union Sentinel gains the use of the imprisonment spell as a spell-like ability once per week, plus one additional time per week every five levels thereafter. This ability functions as the spell cast by a 20th-level caster.','sim','sim',NULL,'sim','sim','sim','sim'),
(35,'Arqueiro Arcano','ArA','Prestígio','d8',20,'12','12','6',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<RAC>Meio-Elfo,Elfo|<MCC>A1|<BBA>6|<TAL>290,393,319|','arqueiro arcano',NULL,NULL,'Hit Die: d8.
Requirements
To qualify to become an arcane archer, a character must fulfill all the following criteria.
Race: Elf or half-elf.
Base Attack Bonus: +6.
Feats: Point Blank Shot, Precise Shot, Weapon Focus (longbow or shortbow).
Spells: Ability to cast 1st-level arcane spells.
Class Skills
The arcane archer''s class skills (and the key ability for each skill) are Craft (Int), Hide (Dex). Listen (Wis), Move Silently (Dex), Ride (Dex), Spot (Wis), Survival (Wis), and Use Rope (Dex).
Skill Points at Each Level: 4 + Int modifier.
Table: The Arcane Archer
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +1 | +2 | +2 | +0 | Enhance arrow +1
2nd | +2 | +3 | +3 | +0 | Imbue arrow
3rd | +3 | +3 | +3 | +1 | Enhance arrow +2
4th | +4 | +4 | +4 | +1 | Seeker arrow
5th | +5 | +4 | +4 | +1 | Enhance arrow +3
6th | +6 | +5 | +5 | +2 | Phase arrow
7th | +7 | +5 | +5 | +2 | Enhance arrow +4
8th | +8 | +6 | +6 | +2 | Hail of arrows
9th | +9 | +6 | +6 | +3 | Enhance arrow +5
10th | +10 | +7 | +7 | +3 | arrow of death
Class Features
All of the following are Class Features of the arcane archer prestige class.
Weapon and Armor Proficiency: An arcane archer is proficient with all simple and martial weapons, light armor, medium armor, and shields.
Enhance Arrow (Su): At 1st level, every nonmagical arrow an arcane archer nocks and lets fly becomes magical, gaining a +1 enhancement bonus. Unlike magic weapons created by normal means, the archer need not spend experience points or gold pieces to accomplish this task. However, an archer''s magic arrows only function for her. For every two levels the character advances past 1st level in the prestige class, the magic arrows she creates gain +1 greater potency (+1 at 1st level, +2 at 3rd level, +3 at 5th level, +4 at 7th level, and +5 at 9th level).
Imbue Arrow (Sp): At 2nd level, an arcane archer gains the ability to place an area spell upon an arrow. When the arrow is fired, the spell''s area is centered on where the arrow lands, even if the spell could normally be centered only on the caster. This ability allows the archer to use the bow''s range rather than the spell''s range. It takes a standard action to cast the spell and fire the arrow. The arrow must be fired in the round the spell is cast, or the spell is wasted.
Seeker Arrow (Sp): At 4th level, an arcane archer can launch an arrow once per day at a target known to her within range, and the arrow travels to the target, even around corners. Only an unavoidable obstacle or the limit of the arrow''s range prevents the arrow''s flight. This ability negates cover and concealment modifiers, but otherwise the attack is rolled normally. Using this ability is a standard action (and shooting the arrow is part of the action).
Phase Arrow (Sp): At 6th level, an arcane archer can launch an arrow once per day at a target known to her within range, and the arrow travels to the target in a straight path, passing through any nonmagical barrier or wall in its way. (Any magical barrier stops the arrow.) This ability negates cover, concealment, and even armor modifiers, but otherwise the attack is rolled normally.
Using this ability is a standard action (and shooting the arrow is part of the action).
Hail of Arrows (Sp): In lieu of her regular attacks, once per day an arcane archer of 8th level or higher can fire an arrow at each and every target within range, to a maximum of one target for every arcane archer level she has earned. Each attack uses the archer''s primary attack bonus, and each enemy may only be targeted by a single arrow.
arrow of death (Sp): At 10th level, an arcane archer can create an arrow of death that forces the target, if damaged by the arrow''s attack, to make a DC 20 Fortitude save or be slain immediately. It takes one day to make an arrow of death, and the arrow only functions for the arcane archer who created it. The arrow of death lasts no longer than one year, and the archer can only have one such arrow in existence at a time.','sim','sim',NULL,'sim','sim',NULL,'sim'),
(36,'Trapaceiro Arcano','TrA','Prestígio','d4',10,'6','12','12',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TEN>40|','trapaceiro arcano',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become an arcane trickster, a character must fulfill all of the following criteria.
Alignment: Any nonlawful.
Skills: Decipher Script 7 ranks, Disable Device 7 ranks, Escape Artist 7 ranks, Knowledge (arcana) 4 ranks.
Spells: Ability to cast mage hand and at least one arcane spell of 3rd level or higher.
Special: Sneak attack +2d6.
Class Skills
The arcane trickster''s class skills (and the key ability for each skill) are Appraise (Int), Balance (Dex), Bluff (Cha), Climb (Str), Concentration (Con), Craft (Int), Decipher Script (Int), Diplomacy (Cha), Disable Device (Int), Disguise (Cha), Escape Artist (Dex), Gather Information (Cha), Hide (Dex), Jump (Str), Knowledge (all skills taken individually) (Int), Listen (Wis), Move Silently (Dex), Open Lock (Dex), Profession (Wis), Sense Motive (Wis), Search (Int), Sleight of Hand (Dex), Speak Language (Int), Spellcraft (Int), Spot (Wis), Swim (Str), Tumble (Dex), and Use Rope (Dex).
Skill Points at Each Level: 4 + Int modifier.
Table: The Arcane Trickster
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Spells per Day
1st | +0 | +0 | +2 | +2 | Ranged legerdemain 1/day | +1 level of existing class
2nd | +1 | +0 | +3 | +3 | Sneak attack +1d6 | +1 level of existing class
3rd | +1 | +1 | +3 | +3 | Impromptu sneak attack 1/day | +1 level of existing class
4th | +2 | +1 | +4 | +4 | Sneak attack +2d6 | +1 level of existing class
5th | +2 | +1 | +4 | +4 | Ranged legerdemain 2/day | +1 level of existing class
6th | +3 | +2 | +5 | +5 | Sneak attack +3d6 | +1 level of existing class
7th | +3 | +2 | +5 | +5 | Impromptu sneak attack 2/day | +1 level of existing class
8th | +4 | +2 | +6 | +6 | Sneak attack +4d6 | +1 level of existing class
9th | +4 | +3 | +6 | +6 | Ranged legerdemain 3/day | +1 level of existing class
10th | +5 | +3 | +7 | +7 | Sneak attack +5d6 | +1 level of existing class
Class Features
All of the following are Class Features of the arcane trickster prestige class.
Weapon and Armor Proficiency: Arcane tricksters gain no proficiency with any weapon or armor.
Spells per Day: When a new arcane trickster level is gained, the character gains new spells per day as if he had also gained a level in a spellcasting class he belonged to before adding the prestige class. He does not, however, gain any other benefit a character of that class would have gained, except for an increased effective level of spellcasting. If a character had more than one spellcasting class before becoming an arcane trickster, he must decide to which class he adds the new level for purposes of determining spells per day.
Ranged Legerdemain: An arcane trickster can perform one of the following class skills at a range of 30 feet: Disable Device, Open Lock, or Sleight of Hand. Working at a distance increases the normal skill check DC by 5, and an arcane trickster cannot take 10 on this check. Any object to be manipulated must weigh 5 pounds or less.
An arcane trickster can use ranged legerdemain once per day initially, twice per day upon attaining 5th level, and three times per day at 9th level or higher. He can make only one ranged legerdemain skill check each day, and only if he has at least 1 rank in the skill being used.
Sneak Attack: This is exactly like the rogue ability of the same name. The extra damage dealt increases by +1d6 every other level (2nd, 4th, 6th, 8th, and 10th). If an arcane trickster gets a sneak attack bonus from another source the bonuses on damage stack.
Impromptu Sneak Attack: Beginning at 3rd level, once per day an arcane trickster can declare one melee or ranged attack he makes to be a sneak attack (the target can be no more than 30 feet distant if the impromptu sneak attack is a ranged attack). The target of an impromptu sneak attack loses any Dexterity bonus to AC, but only against that attack. The power can be used against any target, but creatures that are not subject to critical hits take no extra damage (though they still lose any Dexterity bonus to AC against the attack).
At 7th level, an arcane trickster can use this ability twice per day.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(37,'Arquimago','Arq','Prestígio','d4',10,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<MCC>A7|<TAL>306|','arquimago',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become an archmage, a character must fulfill all the following criteria.
Skills: Knowledge (arcana) 15 ranks, Spellcraft 15 ranks.
Feats: Skill Focus (Spellcraft), Spell Focus in two schools of magic.
Spells: Ability to cast 7th-level arcane spells, knowledge of 5th-level or higher spells from at least five schools.
Class Skills
The archmage''s class skills (and the key ability for each skill) are Concentration (Con), Craft (alchemy) (Int), Knowledge (all skills taken individually) (Int), Profession (Wis), Search (Int), and Spellcraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Archmage
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Spells per Day
1st | +0 | +0 | +0 | +2 | High arcana | +1 level of existing arcane spellcasting class
2nd | +1 | +0 | +0 | +3 | High arcana | +1 level of existing arcane spellcasting class
3rd | +1 | +1 | +1 | +3 | High arcana | +1 level of existing arcane spellcasting class
4th | +2 | +1 | +1 | +4 | High arcana | +1 level of existing arcane spellcasting class
5th | +2 | +1 | +1 | +4 | High arcana | +1 level of existing arcane spellcasting class
Class Features
All the following are Class Features of the archmage prestige class.
Weapon and Armor Proficiency: Archmages gain no proficiency with any weapon or armor.
Spells per Day/Spells Known: When a new archmage level is gained, the character gains new spells per day (and spells known, if applicable) as if he had also gained a level in whatever arcane spellcasting class in which he could cast 7th-level spells before he added the prestige class level. He does not, however, gain any other benefit a character of that class would have gained. If a character had more than one arcane spellcasting class in which he could cast 7th-level spells before he became an archmage, he must decide to which class he adds each level of archmage for the purpose of determining spells per day.
High Arcana: An archmage gains the opportunity to select a special ability from among those described below by permanently eliminating one existing spell slot (she cannot eliminate a spell slot of higher level than the highest-level spell she can cast). Each special ability has a minimum required spell slot level, as specified in its description.
An archmage may choose to eliminate a spell slot of a higher level than that required to gain a type of high arcana.
Arcane Fire (Su): The archmage gains the ability to change arcane spell energy into arcane fire, manifesting it as a bolt of raw magical energy. The bolt is a ranged touch attack with long range (400 feet + 40 feet/level of archmage) that deals 1d6 points of damage per class level of the archmage plus 1d6 points of damage per level of the spell used to create the effect. This ability costs one 9th-level spell slot.
Arcane Reach (Su): The archmage can use spells with a range of touch on a target up to 30 feet away. The archmage must make a ranged touch attack. Arcane reach can be selected a second time as a special ability, in which case the range increases to 60 feet. This ability costs one 7th-level spell slot.
Mastery of Counterspelling: When the archmage counterspells a spell, it is turned back upon the caster as if it were fully affected by a spell turning spell. If the spell cannot be affected by spell turning, then it is merely counterspelled. This ability costs one 7th-level spell slot.
Mastery of Elements: The archmage can alter an arcane spell when cast so that it utilizes a different element from the one it normally uses. This ability can only alter a spell with the acid, cold, fire, electricity, or sonic descriptor. The spell''s casting time is unaffected. The caster decides whether to alter the spell''s energy type and chooses the new energy type when he begins casting. This ability costs one 8th-level spell slot.
Mastery of Shaping: The archmage can alter area and effect spells that use one of the following shapes: burst, cone, cylinder, emanation, or spread. The alteration consists of creating spaces within the spell''s area or effect that are not subject to the spell. The minimum dimension for these spaces is a 5-foot cube. Furthermore, any shapeable spells have a minimum dimension of 5 feet instead of 10 feet. This ability costs one 6th-level spell slot.
Spell Power: This ability increases the archmage''s effective caster level by +1 (for purposes of determining level-dependent spell variables such as damage dice or range, and caster level checks only). This ability costs one 5th-level spell slot.
Spell-Like Ability: An archmage who selects this type of high arcana can use one of her arcane spell slots (other than a slot expended to learn this or any other type of high arcana) to permanently prepare one of her arcane spells as a spell-like ability that can be used twice per day. The archmage does not use any components when casting the spell, although a spell that costs XP to cast still does so and a spell with a costly material component instead costs her 10 times that amount in XP. This ability costs one 5th-level spell slot.
The spell-like ability normally uses a spell slot of the spell''s level, although the archmage can choose to make a spell modified by a metamagic feat into a spell-like ability at the appropriate spell level.
The archmage may use an available higher-level spell slot in order to use the spell-like ability more often. Using a slot three levels higher than the chosen spell allows her to use the spell-like ability four times per day, and a slot six levels higher lets her use it six times per day.
If spell-like ability is selected more than one time as a high arcana choice, this ability can apply to the same spell chosen the first time (increasing the number of times per day it can be used) or to a different spell.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(38,'Assassino','Ass','Prestígio','d6',15,'6','12','6',4,NULL,1,NULL,'Arcanas','Int','Int',38,'<TEN>03|','assassino',NULL,NULL,'Hit Die: d6.
Requirements
To qualify to become an assassin, a character must fulfill all the following criteria.
Alignment: Any evil.
Skills: Disguise 4 ranks, Hide 8 ranks, Move Silently 8 ranks.
Special: The character must kill someone for no other reason than to join the assassins.
Class Skills
The assassin''s class skills (and the key ability for each skill) are Balance (Dex), Bluff (Cha), Climb (Str), Craft (Int), Decipher Script (Int), Diplomacy (Cha), Disable Device (Int), Disguise (Cha), Escape Artist (Dex), Forgery (Int), Gather Information (Cha), Hide (Dex), Intimidate (Cha), Jump (Str), Listen (Wis), Move Silently (Dex), Open Lock (Dex), Search (Int), Sense Motive (Wis), Sleight of Hand (Dex), Spot (Wis), Swim (Str), Tumble (Dex), Use Magic Device (Cha), and Use Rope (Dex).
Skill Points at Each Level: 4 + Int modifier.
Table: The Assassin
-- Spells per Day --
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 1st | 2nd | 3rd | 4th
1st | +0 | +0 | +2 | +0 | Sneak attack +1d6, death attack, poison use, spells | 0 | - | - | -
2nd | +1 | +0 | +3 | +0 | +1 save against poison, uncanny dodge | 1 | - | - | -
3rd | +2 | +1 | +3 | +1 | Sneak attack +2d6 | 2 | 0 | - | -
4th | +3 | +1 | +4 | +1 | +2 save against poison | 3 | 1 | - | -
5th | +3 | +1 | +4 | +1 | Improved uncanny dodge, sneak attack +3d6 | 3 | 2 | 0 | -
6th | +4 | +2 | +5 | +2 | +3 save against poison | 3 | 3 | 1 | -
7th | +5 | +2 | +5 | +2 | Sneak attack +4d6 | 3 | 3 | 2 | 0
8th | +6 | +2 | +6 | +2 | +4 save against poison, hide in plain sight | 3 | 3 | 3 | 1
9th | +6 | +3 | +6 | +3 | Sneak attack +5d6 | 3 | 3 | 3 | 2
10th | +7 | +3 | +7 | +3 | +5 save against poison | 3 | 3 | 3 | 3
Class Features
All of the following are Class Features of the assassin prestige class.
Weapon and Armor Proficiency: Assassins are proficient with the crossbow (hand, light, or heavy), dagger (any type), dart, rapier, sap, shortbow (normal and composite), and short sword. Assassins are proficient with light armor but not with shields.
Sneak Attack: This is exactly like the rogue ability of the same name. The extra damage dealt increases by +1d6 every other level (2nd, 4th, 6th, 8th, and 10th). If an assassin gets a sneak attack bonus from another source the bonuses on damage stack.
Death Attack: If an assassin studies his victim for 3 rounds and then makes a sneak attack with a melee weapon that successfully deals damage, the sneak attack has the additional effect of possibly either paralyzing or killing the target (assassin''s choice). While studying the victim, the assassin can undertake other actions so long as his attention stays focused on the target and the target does not detect the assassin or recognize the assassin as an enemy. If the victim of such an attack fails a Fortitude save (DC 10 + the assassin''s class level + the assassin''s Int modifier) against the kill effect, she dies. If the saving throw fails against the paralysis effect, the victim is rendered helpless and unable to act for 1d6 rounds plus 1 round per level of the assassin. If the victim''s saving throw succeeds, the attack is just a normal sneak attack. Once the assassin has completed the 3 rounds of study, he must make the death attack within the next 3 rounds.
If a death attack is attempted and fails (the victim makes her save) or if the assassin does not launch the attack within 3 rounds of completing the study, 3 new rounds of study are required before he can attempt another death attack.
Poison Use: Assassins are trained in the use of poison and never risk accidentally poisoning themselves when applying poison to a blade.
Spells: Beginning at 1st level, an assassin gains the ability to cast a number of arcane spells. To cast a spell, an assassin must have an Intelligence score of at least 10 + the spell''s level, so an assassin with an Intelligence of 10 or lower cannot cast these spells. Assassin bonus spells are based on Intelligence, and saving throws against these spells have a DC of 10 + spell level + the assassin''s Intelligence bonus. When the assassin gets 0 spells per day of a given spell level he gains only the bonus spells he would be entitled to based on his Intelligence score for that spell level.
The assassin''s spell list appears below. An assassin casts spells just as a bard does.
Upon reaching 6th level, at every even-numbered level after that (8th and 10th), an assassin can choose to learn a new spell in place of one he already knows. The new spell''s level must be the same as that of the spell being exchanged, and it must be at least two levels lower than the highest-level assassin spell the assassin can cast. An assassin may swap only a single spell at any given level, and must choose whether or not to swap the spell at the same time that he gains new spells known for that level.
Table: Assassin Spells Known
-- Spells Known --
Level | 1st | 2nd | 3rd | 4th
1st | 2 | - | - | -
2nd | 3 | - | - | -
3rd | 3 | 2 | - | -
4th | 4 | 3 | - | -
5th | 4 | 3 | 2 | -
6th | 4 | 4 | 3 | -
7th | 4 | 4 | 3 | 2
8th | 4 | 4 | 4 | 3
9th | 4 | 4 | 4 | 3
10th | 4 | 4 | 4 | 4
1 Provided the assassin has sufficient Intelligence to have a bonus spell of this level.
Save Bonus against Poison: The assassin gains a natural saving throw bonus to all poisons gained at 2nd level that increases by +1 for every two additional levels the assassin gains.
Uncanny Dodge (Ex): Starting at 2nd level, an assassin retains his Dexterity bonus to AC (if any) regardless of being caught flat-footed or struck by an invisible attacker. (He still loses any Dexterity bonus to AC if immobilized.)
If a character gains uncanny dodge from a second class the character automatically gains improved uncanny dodge (see below).
Improved Uncanny Dodge (Ex): At 5th level, an assassin can no longer be flanked, since he can react to opponents on opposite sides of him as easily as he can react to a single attacker. This defense denies rogues the ability to use flank attacks to sneak attack the assassin. The exception to this defense is that a rogue at least four levels higher than the assassin can flank him (and thus sneak attack him).
If a character gains uncanny dodge (see above) from a second class the character automatically gains improved uncanny dodge, and the levels from those classes stack to determine the minimum rogue level required to flank the character.
Hide in Plain Sight (Su): At 8th level, an assassin can use the Hide skill even while being observed. As long as he is within 10 feet of some sort of shadow, an assassin can hide himself from view in the open without having anything to actually hide behind.
He cannot, however, hide in his own shadow.
Assassin Spell List
Assassins choose their spells from the following list:
1st Level: disguise self, detect poison, feather fall, ghost sound, jump, obscuring mist, sleep, true strike.
2nd Level: alter self, cat''s grace, darkness, fox''s cunning, illusory script, invisibility, pass without trace, spider climb, undetectable alignment.
3rd Level: deep slumber, deeper darkness, false life, magic circle against good, misdirection, nondetection.
4th Level: clairaudience/clairvoyance, dimension door, freedom of movement, glibness, greater invisibility, locate creature, modify memory, poison.','lista','lista',NULL,'sim',NULL,NULL,NULL),
(40,'Cavaleiro Negro','CvN','Prestígio','d10',20,'12','6','6',2,NULL,1,NULL,'Divinas','Sab','Sab',40,'<TEN>03|<BBA>6|<TAL>226,373,78|','cavaleiro negro',NULL,NULL,'Hit Die: d10.
Requirements
To qualify to become a blackguard, a character must fulfill all the following criteria.
Alignment: Any evil.
Base Attack Bonus: +6.
Skills: Hide 5 ranks, Knowledge (religion) 2 ranks.
Feats: Cleave, Improved Sunder, Power Attack.
Special: The character must have made peaceful contact with an evil outsider who was summoned by him or someone else.
Class Skills
The blackguard''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Handle Animal (Cha), Heal (Wis), Hide (Dex), Intimidate (Cha), Knowledge (religion) (Int), Profession (Wis), and Ride (Dex).
Skill Points at Each Level: 2 + Int modifier.
Table: The Blackguard
- Spells per Day -
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | 1st | 2nd | 3rd | 4th
1st | +1 | +2 | 0 | 0 | Aura of evil, detect good, poison use | 0 | - | - | -
2nd | +2 | +3 | 0 | 0 | Dark blessing, smite good 1/day | 1 | - | - | -
3rd | +3 | +3 | +1 | +1 | Command undead, aura of despair | 1 | 0 | - | -
4th | +4 | +4 | +1 | +1 | Sneak attack +1d6 | 1 | 1 | - | -
5th | +5 | +4 | +1 | +1 | Fiendish servant, smite good 2/day | 1 | 1 | 0 | -
6th | +6 | +5 | +2 | +2 | 1 | 1 | 1 | -
7th | +7 | +5 | +2 | +2 | Sneak attack +2d6 | 2 | 1 | 1 | 0
8th | +8 | +6 | +2 | +2 | 2 | 1 | 1 | 1
9th | +9 | +6 | +3 | +3 | 2 | 2 | 1 | 1
10th | +10 | +7 | +3 | +3 | Sneak attack +3d6, smite good 3/day | 2 | 2 | 2 | 1
Class Features
All of the following are Class Features of the blackguard prestige class.
Weapon and Armor Proficiency: Blackguards are proficient with all simple and martial weapons, with all types of armor, and with shields.
Aura of Evil (Ex): The power of a blackguard''s aura of evil (see the detect evil spell) is equal to his class level plus his cleric level, if any.
Detect Good (Sp): At will, a blackguard can use Detect Good as a spell-like ability, duplicating the effect of the Detect Good spell.
Poison Use: Blackguards are skilled in the use of poison and never risk accidentally poisoning themselves when applying poison to a blade.
Dark Blessing (Su): A blackguard applies his Charisma modifier (if positive) as a bonus on all saving throws.
Spells: A blackguard has the ability to cast a small number of divine spells. To cast a blackguard spell, a blackguard must have a Wisdom score of at least 10 + the spell''s level, so a blackguard with a Wisdom of 10 or lower cannot cast these spells.
Blackguard bonus spells are based on Wisdom, and saving throws against these spells have a DC of 10 + spell level + the blackguard''s Wisdom modifier. When the blackguard gets 0 spells per day of a given spell level he gains only the bonus spells he would be entitled to based on his Wisdom score for that spell level. The blackguard''s spell list appears below. A blackguard has access to any spell on the list and can freely choose which to prepare, just as a cleric. A blackguard prepares and casts spells just as a cleric does (though a blackguard cannot spontaneously cast cure or inflict spells).
Smite Good (Su): Once a day, a blackguard of 2nd level or higher may attempt to smite good with one normal melee attack.
He adds his Charisma modifier (if positive) to his attack roll and deals 1 extra point of damage per class level. If a blackguard accidentally smites a creature that is not good, the smite has no effect but it is still used up for that day.
At 5th level, and again at 10th level, a blackguard may smite good one additional time per day.
Aura of Despair (Su): Beginning at 3rd level, the blackguard radiates a malign aura that causes enemies within 10 feet of him to take a -2 penalty on all saving throws.
Command Undead (Su): When a blackguard reaches 3rd level, he gains the supernatural ability to command and rebuke undead. He commands undead as would a cleric of two levels lower.
Sneak Attack: This ability, gained at 4th level, is like the rogue ability of the same name. The extra damage increases by +1d6 every third level beyond 4th (7th and 10th). If a blackguard gets a sneak attack bonus from another source the bonuses on damage stack.
Blackguard Spell List
Blackguards choose their spells from the following list:
1st Level: cause fear, corrupt weapon, cure light wounds, doom, inflict light wounds, magic weapon, summon monster I*.
2nd Level: bull''s strength, cure moderate wounds, darkness, death knell, eagle''s splendor, inflict moderate wounds, shatter, summon monster II*.
3rd Level: contagion, cure serious wounds, deeper darkness, inflict serious wounds, protection from energy, summon monster III*.
4th Level: cure critical wounds, freedom of movement, inflict critical wounds, poison, summon monster IV*.
* Evil creatures only.
Corrupt Weapon
Blackguards have access to a special spell, corrupt weapon, which is the opposing counterpart of the paladin spell bless weapon. Instead of improving a weapon''s effectiveness against evil foes corrupt weapon makes a weapon more effective against good foes.
Fallen Paladins
Blackguards who have levels in the paladin class (that is to say, are now ex-paladins) gain extra abilities the more levels of paladin they have.
A fallen paladin who becomes a blackguard gains all of the following abilities that apply, according to the number of paladin levels the character has.
1-2: Smite good 1/day. (This is in addition to the ability granted to all blackguards at 2nd level.
3-4: Lay on hands. Once per day, the blackguard can use this supernatural ability to cure himself or his fiendish servant of damage equal to his Charisma bonus x his level.
5-6: Sneak attack damage increased by +1d6. Smite good 2/day.
7-8: Fiendish summoning. Once per day, the blackguard can use a summon monster I spell to call forth an evil creature. For this spell, the caster level is double the blackguard''s class level.
9-10: Undead companion. In addition to the fiendish servant, the blackguard gains (at 5th level) a Medium-size skeleton or zombie as a companion. This companion cannot be turned or rebuked and gains all special bonuses as a fiendish servant when the blackguard gains levels. Smite good 3/day.
11 or more: A fallen paladin of this stature immediately gains a blackguard level for each level of paladin he trades in.
The character level of the character does not change. With the loss of paladin levels, the character no longer gains as many extra abilities for being a fallen paladin.
The Blackguard''s Fiendish Servant
Upon or after reaching 5th level, a blackguard can call a fiendish bat, cat, dire rat, horse, pony, raven, or toad to serve him. The blackguard''s servant further gains HD and special abilities based on the blackguard''s character level (see the table below).
A blackguard may have only one fiendish servant at a time.
Should the blackguard''s servant die, he may call for another one after a year and a day. The new fiendish servant has all the accumulated abilities due a servant of the blackguard''s current level.
Character Level | Bonus HD | Natural Armor Adj. | Str Adj. | Int | Special
12th or lower | +2 | +1 | +1 | 6 | Empathic link, improved evasion, share saving throws, share spells
13th-15th | +4 | +3 | +2 | 7 | Speak with blackguard
16th-18th | +6 | +5 | +3 | 8 | Blood bond
19th-20th | +8 | +7 | +4 | 9 | Spell resistance
Character Level: The character level of the blackguard (his blackguard level plus his original class level).
Bonus HD: Extra eight-sided (d8) Hit Dice, each of which gains a Constitution modifier, as normal. Extra Hit Dice improve the servant''s base attack and base save bonuses, as normal.
Natural Armor Adj.: This is an improvement to the servant''s existing natural armor bonus.
Str Adj.: Add this figure to the servant''s Strength score.
Int: The servant''s Intelligence score. (A fiendish servant is smarter than normal animals of its kind.)
The abilities mentioned in the ''Special'' column of the accompanying table are described below.
Empathic Link (Su): The blackguard has an empathic link with his servant out to a distance of up to 1 mile. The blackguard cannot see through the servant''s eyes, but they can communicate empathically. Because of the limited nature of the link, only general emotional content can be communicated.
Because of the empathic link between the servant and the blackguard, the blackguard has the same connection to a place or an item that the servant does.
Improved Evasion (Ex): If the servant is subjected to an attack that normally allows a Reflex saving throw for half damage, it takes no damage on a successful saving throw and only half damage on a failed saving throw. Improved evasion is an extraordinary ability.
Share Saving Throws: For each of its saving throws, the servant uses either its own base save bonus or the blackguard''s, whichever is higher. The servant applies its own ability modifiers to saves, and it doesn''t share any other bonuses on saves that the blackguard might have.
Share Spells: At the blackguard''s option, he may have any spell (but not any spell-like ability) he casts on himself also affect his servant. The servant must be within 5 feet at the time of casting to receive the benefit. If the spell has a duration other than instantaneous, it stops affecting the servant if it moves farther than 5 feet away and will not affect the servant again even if the servant returns to the blackguard before the duration expires. Additionally, the blackguard may cast a spell with a target of ''You'' on his servant (as a touch range spell) instead of on himself. A blackguard and his servant can share spells even if the spells normally do not affect creatures of the servant''s type (magical beast).
Speak with Blackguard (Ex): If the blackguard''s character level is 13th or higher, the blackguard and servant can communicate verbally as if they were using a common language. Other creatures do not understand the communication without magical help.
Blood Bond (Ex): If the blackguard''s character level is 16th or higher, the servant gains a +2 bonus on all attack rolls, checks, and saves if it witnesses the blackguard being threatened or harmed.
This bonus lasts as long as the threat is immediate and apparent.
Spell Resistance (Ex): If the blackguard''s character level is 19th or higher, the servant gains spell resistance equal to the blackguard''s level + 5. To affect the servant with a spell, another spellcaster must get a result on a caster level check (1d20 + caster level) that equals or exceeds the servant''s spell resistance.','sim','sim',NULL,'sim','sim','sim','sim'),
(41,'Discípulo do Dragão','DiD','Prestígio','d12',15,'12','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<IDM>5|','discipulo do dragao',NULL,NULL,'Hit Die: d12.
Requirements
To qualify to become a dragon disciple, a character must fulfill all the following criteria.
Race: Any nondragon (cannot already be a half-dragon).
Skills: Knowledge (arcana) 8 ranks.
Languages: Draconic.
Spellcasting: Ability to cast arcane spells without preparation.
Special: The player chooses a dragon variety when taking the first level in this prestige class.
Class Skills
The dragon disciple''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Escape Artist (Dex), Gather Information (Cha), Knowledge (all skills, taken individually) (Int) Listen (Wis), Profession (Wis), Search (Int), Speak Language (Int), Spellcraft (Int), and Spot (Wis).
Skill Points at Each Level: 2 + Int modifier.
Table: The Dragon Disciple
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Bonus Spells
1st | +0 | +2 | +0 | +2 | Natural armor increase (+1) | 1
2nd | +1 | +3 | +0 | +3 | Ability boost (Str +2), claws and bite | 1
3rd | +2 | +3 | +1 | +3 | Breath weapon (2d8) | 0
4th | +3 | +4 | +1 | +4 | Ability boost (Str +2), natural armor increase (+2) | 1
5th | +3 | +4 | +1 | +4 | Blindsense 30 ft. | 1
6th | +4 | +5 | +2 | +5 | Ability boost (Con +2) | 1
7th | +5 | +5 | +2 | +5 | Breath weapon (4d8), natural armor increase (+3) | 0
8th | +6 | +6 | +2 | +6 | Ability boost (Int +2) | 1
9th | +6 | +6 | +3 | +6 | Wings | 1
10th | +7 | +7 | +3 | +7 | Blindsense 60 ft., dragon apotheosis | 0
Class Features
All of the following are Class Features of the dragon disciple prestige class.
Weapon and Armor Proficiency: Dragon disciples gain no proficiency with any weapon or armor.
Bonus Spells: Dragon disciples gain bonus spells as they gain levels in this prestige class, as if from having a high ability score, as given on Table: The Dragon Disciple. A bonus spell can be added to any level of spells the disciple already has the ability to cast.
If a character has more than one spellcasting class, he must decide to which class he adds each bonus spell as it is gained. Once a bonus spell has been applied, it cannot be shifted.
Natural Armor Increase (Ex): At 1st, 4th, and 7th level, a gains an increase to the character''s existing natural armor (if any), as indicated on Table: The Dragon Disciple (the numbers represent the total increase gained to that point). As his skin thickens, a dragon disciple takes on more and more of his progenitor''s physical aspect.
Claws and Bite (Ex): At 2nd level, a dragon disciple gains claw and bite attacks if he does not already have them. Use the values below or the disciple''s base claw and bite damage values, whichever are greater.
Size | Bite Damage | Claw Damage
Small | 1d4 | 1d3
Medium | 1d6 | 1d4
Large | 1d8 | 1d6
A dragon disciple is considered proficient with these attacks. When making a full attack, a dragon disciple uses his full base attack bonus with his bite attack but takes a -5 penalty on claw attacks. The Multiattack feat reduces this penalty to only -2.
Ability Boost (Ex): As a dragon disciple gains levels in this prestige class, his ability scores increase as noted on Table: The Dragon Disciple.
These increases stack and are gained as if through level advancement.
Breath Weapon (Su): At 3rd level, a dragon disciple gains a minor breath weapon. The type and shape depend on the dragon variety whose heritage he enjoys (see below). Regardless of the ancestor, the breath weapon deals 2d8 points of damage of the appropriate energy type.
At 7th level, the damage increases to 4d8, and when a disciple attains dragon apotheosis at 10th level it reaches its full power at 6d8. Regardless of its strength, the breath weapon can be used only once per day. Use all the rules for dragon breath weapons except as specified here.
The DC of the breath weapon is 10 + class level + Con modifier.
A line-shaped breath weapon is 5 feet high, 5 feet wide, and 60 feet long. A cone-shaped breath weapon is 30 feet long.
Dragon Variety* | Breath Weapon
Black | Line of acid
Blue | Line of lightning
Green | Cone of corrosive gas (acid)
Red | Cone of fire
White | Cone of cold
Brass | Line of fire
Bronze | Line of lightning
Copper | Line of acid
Gold | Cone of fire
Silver | Cone of cold
* Other varieties of dragon disciple are possible, using other dragon varieties as ancestors.
Blindsense (Ex): At 5th level, the dragon disciple gains blindsense with a range of 30 feet. Using nonvisual senses the dragon disciple notices things it cannot see. He usually does not need to make Spot or Listen checks to notice and pinpoint the location of creatures within range of his blindsense ability, provided that he has line of effect to that creature.
Any opponent the dragon disciple cannot see still has total concealment against him, and the dragon disciple still has the normal miss chance when attacking foes that have concealment. Visibility still affects the movement of a creature with blindsense. A creature with blindsense is still denied its Dexterity bonus to Armor Class against attacks from creatures it cannot see. At 10th level, the range of this ability increases to 60 feet.
Wings (Ex): At 9th level, a dragon disciple grows a set of draconic wings. He may now fly at a speed equal to his normal land speed, with average maneuverability.
Dragon Apotheosis: At 10th level, a dragon disciple takes on the half-dragon template. His breath weapon reaches full strength (as noted above), and he gains +4 to Strength and +2 to Charisma. His natural armor bonus increases to +4, and he acquires low-light vision, 60-foot darkvision, immunity to sleep and paralysis effects, and immunity to the energy type used by his breath weapon (see above).',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(42,'Duelista','Due','Prestígio','d10',20,'6','12','6',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<BBA>6|<TAL>184,283,207|','duelista',NULL,NULL,'Hit Die: d10.
Requirements
To qualify to become a duelist, a character must fulfill all the following criteria.
Base Attack Bonus: +6.
Skills: Perform 3 ranks, Tumble 5 ranks.
Feats: Dodge, Mobility, Weapon Finesse.
Class Skills
The duelist''s class skills (and the key ability for each skill) are Balance (Dex), Bluff (Cha), Escape Artist (Dex), Jump (Str), Listen (Wis), Perform (Cha), Sense Motive (Wis), Spot (Wis), and Tumble (Dex).
Skill Points at Each Level: 4 + Int modifier.
Table: The Duelist
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +1 | +0 | +2 | +0 | Canny defense
2nd | +2 | +0 | +3 | +0 | Improved reaction +2
3rd | +3 | +1 | +3 | +1 | Enhanced mobility
4th | +4 | +1 | +4 | +1 | Grace
5th | +5 | +1 | +4 | +1 | Precise strike +1d6
6th | +6 | +2 | +5 | +2 | Acrobatic charge
7th | +7 | +2 | +5 | +2 | Elaborate parry
8th | +8 | +2 | +6 | +2 | Improved reaction +4
9th | +9 | +3 | +6 | +3 | Deflect Arrows
10th | +10 | +3 | +7 | +3 | Precise strike +2d6
Class Features
Weapon and Armor Proficiency: The duelist is proficient with all simple and martial weapons, but no type of armor or shield.
Canny Defense (Ex): When not wearing armor or using a shield, a duelist adds 1 point of Intelligence bonus (if any) per duelist class level to her Dexterity bonus to modify Armor Class while wielding a melee weapon. If a duelist is caught flat-footed or otherwise denied her Dexterity bonus, she also loses this bonus.
Improved Reaction (Ex): At 2nd level, a duelist gains a +2 bonus on initiative checks.
At 8th level, the bonus increases to +4. This bonus stacks with the benefit provided by the Improved Initiative feat.
Enhanced Mobility (Ex): When wearing no armor and not using a shield, a duelist gains an additional +4 bonus to AC against attacks of opportunity caused when she moves out of a threatened square.
Grace (Ex): At 4th level, a duelist gains an additional +2 competence bonus on all Reflex saving throws. This ability functions for a duelist only when she is wearing no armor and not using a shield.
Precise Strike (Ex): At 5th level, a duelist gains the ability to strike precisely with a light or one-handed piercing weapon, gaining an extra 1d6 damage added to her normal damage roll.
When making a precise strike, a duelist cannot attack with a weapon in her other hand or use a shield. A duelist''s precise strike only works against living creatures with discernible anatomies. Any creature that is immune to critical hits is not vulnerable to a precise strike, and any item or ability that protects a creature from critical hits also protects a creature from a precise strike. At 10th level, the extra damage on a precise strike increases to +2d6.
Acrobatic Charge (Ex): At 6th level, a duelist gains the ability to charge in situations where others cannot. She may charge over difficult terrain that normally slows movement. Depending on the circumstance, she may still need to make appropriate checks to successfully move over the terrain.
Elaborate Parry (Ex): At 7th level and higher, if a duelist chooses to fight defensively or use total defense in melee combat, she gains an additional +1 dodge bonus to AC for each level of duelist she has.
Deflect Arrows: At 9th level, a duelist gains the benefit of the Deflect Arrows feat when using a light or one-handed piercing weapon.','sim','sim',NULL,NULL,NULL,NULL,NULL),
(43,'Defensor Anão','DfA','Prestígio','d12',20,'12','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TEN>10|<RAC>Anão|<BBA>7|<TAL>184,241,314|','defensor anao',NULL,NULL,'Hit Die: d12.
Requirements
To qualify to become a defender, a character must fulfill all the following criteria.
Race: Dwarf.
Alignment: Any lawful.
Base Attack Bonus: +7.
Feats: Dodge, Endurance, Toughness.
Class Skills
The defender''s class skills (and the key ability for each skill) are Craft (Int), Listen (Wis), Sense Motive (Wis), and Spot (Wis).
Skill Points at Each Level: 2 + Int modifier.
Table: The Dwarven Defender
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | AC Bonus | Special
1st | +1 | +2 | +0 | +2 | +1 | Defensive stance 1/day
2nd | +2 | +3 | +0 | +3 | +1 | Uncanny dodge
3rd | +3 | +3 | +1 | +3 | +1 | Defensive stance 2/day
4th | +4 | +4 | +1 | +4 | +2 | Trap sense +1
5th | +5 | +4 | +1 | +4 | +2 | Defensive stance 3/day
6th | +6 | +5 | +2 | +5 | +2 | Damage reduction 3/-, improved uncanny dodge
7th | +7 | +5 | +2 | +5 | +3 | Defensive stance 4/day
8th | +8 | +6 | +2 | +6 | +3 | Mobile defense, trap sense +2
9th | +9 | +6 | +3 | +6 | +3 | Defensive stance 5/day
10th | +10 | +7 | +3 | +7 | +4 | Damage reduction 6/-
Class Features
All of the following are Class Features of the dwarven defender prestige class.
AC Bonus (Ex): The dwarven defender receives a dodge bonus to Armor Class that starts at +1 and improves as the defender gains levels, until it reaches +4 at 10th level.
Weapon and Armor Proficiency: A dwarven defender is proficient with all simple and martial weapons, all types of armor, and shields.
Defensive Stance: When he adopts a defensive stance, a defender gains phenomenal strength and durability, but he cannot move from the spot he is defending. He gains +2 to Strength, +4 to Constitution, a +2 resistance bonus on all saves, and a +4 dodge bonus to AC. The increase in Constitution increases the defender''s hit points by 2 points per level, but these hit points go away at the end of the defensive stance when the Constitution score drops back 4 points. These extra hit points are not lost first the way temporary hit points are. While in a defensive stance, a defender cannot use skills or abilities that would require him to shift his position. A defensive stance lasts for a number of rounds equal to 3 + the character''s (newly improved) Constitution modifier. A defender may end his defensive stance voluntarily prior to this limit. At the end of the defensive stance, the defender is winded and takes a -2 penalty to Strength for the duration of that encounter. A defender can only use his defensive stance a certain number of times per day as determined by his level (see Table: The Dwarven Defender). Using the defensive stance takes no time itself, but a defender can only do so during his action.
Uncanny Dodge (Ex): Starting at 2nd level, a dwarven defender retains his Dexterity bonus to AC (if any) regardless of being caught flat-footed or struck by an invisible attacker. (He still loses any Dexterity bonus to AC if immobilized.)
If a character gains uncanny dodge from a second class, the character automatically gains improved uncanny dodge (see below).
Trap Sense (Ex): At 4th level, a dwarven defender gains a +1 bonus on Reflex saves made to avoid traps and a +1 dodge bonus to AC against attacks by traps. At 8th level, these bonuses rise to +2. These bonuses stack with trap sense bonuses gained from other classes.
Damage Reduction (Ex): At 6th level, a dwarven defender gains damage reduction. Subtract 3 points from the damage the dwarven defender takes each time he is dealt damage. At 10th level, this damage reduction rises to 6/-. Damage reduction can reduce damage to 0 but not below 0.
Improved Uncanny Dodge (Ex): At 6th level, a dwarven defender can no longer be flanked. This defense denies rogues the ability to use flank attacks to sneak attack the dwarven defender.
The exception to this defense is that a rogue at least four levels higher than the dwarven defender can flank him (and thus sneak attack him).
If a character gains uncanny dodge (see above) from a second class the character automatically gains improved uncanny dodge, and the levels from those classes stack to determine the minimum rogue level required to flank the character.
Mobile Defense (Ex): At 8th level, a dwarven defender can adjust his position while maintaining a defensive stance. While in a defensive stance, he can take one 5-foot step each round without losing the benefit of the stance.','sim','sim',NULL,'sim','sim','sim','sim'),
(44,'Cavaleiro Místico','CvM','Prestígio','d6',20,'12','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<MCC>A3|','cavaleiro mistico',NULL,NULL,'Hit Die: d6.
Requirements
To qualify to become an eldritch knight, a character must fulfill all the following criteria.
Weapon Proficiency: Must be proficient with all martial weapons.
Spells: Able to cast 3rd-level arcane spells.
Class Skills
The eldritch knight''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Decipher Script (Int), Jump (Str), Knowledge (arcana) (Int), Knowledge (nobility and royalty) (Int), Ride (Dex), Sense Motive (Wis), Spellcraft (Int), and Swim (Str).
Skill Points at Each Level: 2 + Int modifier.
Table: The Eldritch Knight
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +1 | +2 | +0 | +0 | Bonus feat
2nd | +2 | +3 | +0 | +0 | +1 level of existing arcane spellcasting class
3rd | +3 | +3 | +1 | +1 | +1 level of existing arcane spellcasting class
4th | +4 | +4 | +1 | +1 | +1 level of existing arcane spellcasting class
5th | +5 | +4 | +1 | +1 | +1 level of existing arcane spellcasting class
6th | +6 | +5 | +2 | +2 | +1 level of existing arcane spellcasting class
7th | +7 | +5 | +2 | +2 | +1 level of existing arcane spellcasting class
8th | +8 | +6 | +2 | +2 | +1 level of existing arcane spellcasting class
9th | +9 | +6 | +3 | +3 | +1 level of existing arcane spellcasting class
10th | +10 | +7 | +3 | +3 | +1 level of existing arcane spellcasting class
Class Features
All of the following are features of the eldritch knight prestige class.
Weapon and Armor Proficiency: Eldritch knights gain no proficiency with any weapon or armor.
Bonus Feat: At 1st level, an eldritch knight may choose a bonus feat from the list of feats available to fighters. This is in addition to the feats that a character of any class normally gets from advancing levels. The character must still meet any prerequisites for these bonus feats, including levels of fighter for the Weapon Specialization, Greater Weapon Focus, and Greater Weapon Specialization feats.
Spells per Day: From 2nd level on, when a new eldritch knight level is gained, the character gains new spells per day as if she had also gained a level in whatever arcane spellcasting class she belonged to before she added the prestige class. She does not, however, gain any other benefit a character of that class would have gained. This essentially means that she adds the level of eldritch knight to the level of whatever other arcane spellcasting class the character has, then determines spells per day and caster level accordingly.
If a character had more than one arcane spellcasting class before she became an eldritch knight, she must decide to which class she adds each level of eldritch knight for the purpose of determining spells per day.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(45,'Hierofante','Hie','Prestígio','d8',10,'12','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<MCC>D7|','hierofante',NULL,NULL,'Hit Die: d8.
Requirements
To qualify to become a hierophant, a character must fulfill all the following criteria.
Skills: Knowledge (religion) 15 ranks.
Feats: Any metamagic feat.
Spells: Able to cast 7th-level divine spells.
Class Skills
The hierophant''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Heal (Wis), Knowledge (arcana) (Int), Knowledge (religion) (Int), Profession (Wis), and Spellcraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Hierophant
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +0 | +2 | +0 | +2 | Special ability
2nd | +1 | +3 | +0 | +3 | Special ability
3rd | +1 | +3 | +1 | +3 | Special ability
4th | +2 | +4 | +1 | +4 | Special ability
5th | +2 | +4 | +1 | +4 | Special ability
Class Features
All the following are Class Features of the hierophant prestige class.
Weapon and Armor Proficiency: Hierophants gain no proficiency with any weapon or armor.
Spells and Caster Level: Levels in the hierophant prestige class, even though they do not advance spell progression in the character''s base class, still stack with the character''s base spellcasting levels to determine caster level.
Special Ability: Every level, a hierophant gains a special ability of his choice from among the following.
Blast Infidel (Su): A hierophant can use negative energy spells to their maximum effect on creatures with an alignment opposed to the hierophant. (See the table below for a list of which alignments are opposed to each alignment.) Any spell with a description that involves inflicting or channeling negative energy cast on a creature of the opposed alignment works as if under the effect of a Maximize Spell feat (without using a higher-level spell slot). Undead affected by this ability heal the maximized amount of damage.
Hierophant Alignment | Opposed Alignment
Lawful good | Chaotic evil
Neutral good | Neutral evil
Chaotic good | Lawful evil
Lawful neutral | Chaotic neutral
Neutral | Lawful good, chaotic good, lawful evil, chaotic evil*
Chaotic neutral | Lawful neutral
Lawful evil | Chaotic good
Neutral evil | Neutral good
Chaotic evil | Lawful good
* A neutral hierophant chooses one of these alignments to be the one that he opposes, for the purposes of this special ability.
Divine Reach (Su): A hierophant with this ability can use touch spells on targets up to 30 feet away. If the spell requires a melee touch attack, the hierophant must make a ranged touch attack instead. Divine reach can be selected a second time as a special ability, in which case the range increases to 60 feet.
Faith Healing (Su): A hierophant can use healing spells to their maximum effect on creatures of the same alignment as the hierophant (including the hierophant himself ). Any spell with the healing descriptor cast on such creatures works as if under the effects of a Maximize Spell feat (without using a higher-level spell slot).
Gift of the Divine (Su): Available only to hierophants with cleric levels, this ability allows a hierophant to transfer one or more uses of his turn undead ability to a willing creature. (Hierophants who rebuke undead transfer uses of rebuke undead instead.) The transfer lasts anywhere from 24 hours to one week (chosen at the time of transfer), and while the transfer is in effect, the number of turning attempts per day allowed to the hierophant is reduced by the number transferred. The recipient turns undead as a cleric of the hierophant''s cleric level but uses her own Charisma modifier.
Mastery of Energy (Su): Available only to hierophants with cleric levels, this ability allows a hierophant to channel positive or negative energy much more effectively, increasing his ability to affect undead. Add a +4 bonus to the hierophant''s turning checks and turning damage rolls. This ability only affects undead, even if the hierophant can turn other creatures, such as with a granted power of a domain.
Metamagic Feat: A hierophant can choose a metamagic feat in place of one of the special abilities described here if desired.
Power of Nature (Su): Available only to hierophants with druid levels, this ability allows a hierophant to temporarily transfer one or more of his druid Class Features to a willing creature. The transfer lasts anywhere from 24 hours to one week (chosen at the time of transfer), and while the transfer is in effect, the hierophant cannot use the transferred power. He can transfer any of his druid powers except spellcasting and the ability to have an animal companion.
The druid''s wild shape ability can be partially or completely transferred. The heirophant choses how many uses of wild shape per day to give to transfer and retains the rest of the uses for himself. If the hierophant can assume the form of Tiny or Huge animals, the recipient can as well.
As with the imbue with spell ability spell, the hierophant remains responsible to his deity for any use to which the recipient puts the transferred abilities.
Spell Power: This special ability increases a hierophant''s effective caster level by 1 for purposes of determining level-dependent spell variables and for caster level checks. This ability can be selected more than once, and changes to effective caster level are cumulative.
Spell-Like Ability: A hierophant who selects this special ability can use one of his divine spell slots to permanently prepare one of his divine spells as a spell-like ability that can be used twice per day. The hierophant does not use any components when casting the spell, although a spell that costs XP to cast still does so, and a spell with a costly material component instead costs him 10 times that amount in XP.
The spell normally uses a spell slot of the spell''s level (or higher, if the hierophant chooses to permanently attach a metamagic feat to the spell chosen). The hierophant can use an available higher-level spell slot to use the spell-like ability more than once per day. Allocating a slot three levels higher allows him to cast the spell four times per day, and a slot six levels higher lets him cast it six times per day. If selected more than one time as a special ability, this ability can apply to the same spell (increasing the number of times per day it can be used) or to a different spell.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(46,'Andarilho do Horizonte','AnH','Prestígio','d8',20,'12','6','6',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TAL>241|','andarilho do horizonte',NULL,NULL,'Hit Die: d8.
Requirements
To qualify to become a horizon walker, a character must fulfill all the following criteria.
Skills: Knowledge (geography) 8 ranks.
Feats: Endurance.
Class Skills
The horizon walker''s class skills (and the key ability for each skill) are Balance (Dex), Climb (Str), Diplomacy (Cha), Handle Animal (Cha), Hide (Dex), Knowledge (geography) (Int), Listen (Wis), Move Silently (Dex), Profession (Wis), Ride (Dex), Speak Language (none), Spot (Wis), and Survival (Wis).
Skill Points at Each Level: 4 + Int modifier.
Table: The Horizon Walker
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +1 | +2 | +0 | +0 | Terrain mastery
2nd | +2 | +3 | +0 | +0 | Terrain mastery
3rd | +3 | +3 | +1 | +1 | Terrain mastery
4th | +4 | +4 | +1 | +1 | Terrain mastery
5th | +5 | +4 | +1 | +1 | Terrain mastery
6th | +6 | +5 | +2 | +2 | Planar terrain mastery
7th | +7 | +5 | +2 | +2 | Planar terrain mastery
8th | +8 | +6 | +2 | +2 | Planar terrain mastery
9th | +9 | +6 | +3 | +3 | Planar terrain mastery
10th | +10 | +7 | +3 | +3 | Planar terrain mastery
Class Features
All of the following are features of the horizon walker prestige class.
Weapon and Armor Proficiency: Horizon walkers gain no proficiency with any weapon or armor.
Terrain Mastery: At each level, the Horizon Walker adds a new terrain environment to their repertoire from those given below. Terrain mastery gives a horizon walker a bonus on checks involving a skill useful in that terrain, or some other appropriate benefit. A horizon walker also knows how to fight dangerous creatures typically found in that terrain, gaining a +1 insight bonus on attack rolls and damage rolls against creatures with that terrain mentioned in the Environment entry of their descriptions. The horizon walker only gains the bonus if the creature description specifically lists the terrain type.
Horizon walkers take their terrain mastery with them wherever they go. They retain their terrain mastery bonuses on skill checks, attack rolls, and damage rolls whether they''re actually in the relevant terrain or not.
Planar Terrain Mastery: Planar terrain mastery functions just like terrain mastery, except that the horizon walker can choose one of the planar categories at each level. The horizon walker can take a non-planar terrain type instead, if she wishes.
Terrain Mastery Benefits
Aquatic: You gain a +4 competence bonus on Swim checks, or a +10-foot bonus to your swim speed if you have one. You gain a +1 insight bonus on attack and damage rolls against aquatic creatures.
Desert: You resist effects that tire you. You are immune to fatigue, and anything that would cause you to become exhausted makes you fatigued instead. You gain a +1 insight bonus on attack and damage rolls against desert creatures.
Forest: You have a +4 competence bonus on Hide checks. You gain a +1 insight bonus on attack and damage rolls against forest creatures.
Hills: You gain a +4 competence bonus on Listen checks. You gain a +1 insight bonus on attack and damage rolls against hills creatures.
Marsh: You have a +4 competence bonus on Move Silently checks. You gain a +1 insight bonus on attack and damage rolls against marsh creatures.
Mountains: You gain a +4 competence bonus on Climb checks, or a +10- foot bonus to your climb speed if you have one. You gain a +1 insight bonus on attack and damage rolls against mountain creatures.
Plains: You have a +4 competence bonus on Spot checks. You gain a +1 insight bonus on attack and damage rolls against plains creatures.
Underground: You have 60-foot darkvision, or 120-foot darkvision if you already had darkvision from another source. You gain a +1 insight bonus on attack and damage rolls against underground creatures.
Fiery (Planar): This kind of planar terrain mastery provides you with fire resistance 20. You gain a +1 insight bonus on attack and damage rolls against outsiders and elementals with the fire subtype.
Weightless (Planar): You gain a +30-foot bonus to your fly speed on planes with no gravity or subjective gravity. You gain a +1 insight on attack and damage rolls against creatures native to the Astral Plane, the Elemental Plane of Air, and the Ethereal Plane.
Cold (Planar): This kind of planar terrain mastery provides you with cold resistance 20. You gain a +1 insight bonus on attack and damage rolls against outsiders and elementals with the cold subtype.
Shifting (Planar): You instinctively anticipate shifts in the reality of the plane that bring you closer to your destination, giving you the spell-like ability to use dimension door (as the spell cast at your character level) once every 1d4 rounds. You gain a +1 insight bonus on attack and damage rolls against outsiders and elementals native to a shifting plane.
Aligned (Planar): You have the instinctive ability to mimic the dominant alignment of the plane. You incur none of the penalties for having an alignment at odds with that of the plane, and spells and abilities that harm those of the opposite alignment don''t affect you. You have the dominant alignment of the plane with regard to magic, but your behavior and any alignment-related Class Features you have are unaffected.
Cavernous (Planar): You gain tremorsense with a 30-foot range.
Other (Planar): If other planes are in use additional Planar Terrains can be created.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(47,'Mestre do Conhecimento','MdC','Prestígio','d4',10,'6','6','12',4,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'mestre do conhecimento',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a loremaster, a character must fulfill all the following criteria.
Skills: Knowledge (any two) 10 ranks in each.
Feats: Any three metamagic or item creation feats, plus Skill Focus (Knowledge [any individual Knowledge skill]).
Spells: Able to cast seven different divination spells, one of which must be 3rd level or higher.
Class Skills
The loremaster''s class skills (and the key ability for each skill) are Appraise (Int), Concentration (Con), Craft (alchemy) (Int), Decipher Script (Int), Gather Information (Cha), Handle Animals (Cha), Heal (Wis), Knowledge (all skills taken individually) (Int), Perform (Cha), Profession (Wis), Speak Language, Spellcraft (Int), and Use Magic Device (Cha).
Skill Points at Each Level: 4 + Int modifier.
Table: The Loremaster
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Spells per Day
1st | +0 | +0 | +0 | +2 | Secret | +1 level of existing class
2nd | +1 | +0 | +0 | +3 | Lore | +1 level of existing class
3rd | +1 | +1 | +1 | +3 | Secret | +1 level of existing class
4th | +2 | +1 | +1 | +4 | Bonus language | +1 level of existing class
5th | +2 | +1 | +1 | +4 | Secret | +1 level of existing class
6th | +3 | +2 | +2 | +5 | Greater lore | +1 level of existing class
7th | +3 | +2 | +2 | +5 | Secret | +1 level of existing class
8th | +4 | +2 | +2 | +6 | Bonus language | +1 level of existing class
9th | +4 | +3 | +3 | +6 | Secret | +1 level of existing class
10th | +5 | +3 | +3 | +7 | True lore | +1 level of existing class
Class Features
All of the following are Class Features of the loremaster prestige class.
Weapon and Armor Proficiency: Loremasters gain no proficiency with any weapon or armor.
Spells per Day/Spells Known: When a new loremaster level is gained, the character gains new spells per day (and spells known, if applicable) as if she had also gained a level in a spellcasting class she belonged to before she added the prestige class. She does not, however, gain any other benefit a character of that class would have gained. This essentially means that she adds the level of loremaster to the level of some other spellcasting class the character has, then determines spells per day, spells known, and caster level accordingly.
Secret: At 1st level and every two levels higher than 1st (3rd, 5th, 7th, and 9th), the loremaster chooses one secret from the table below. Her level plus Intelligence modifier determines the total number of secrets she can choose. She can''t choose the same secret twice.
Lore: At 2nd level, a loremaster gains the ability to know legends or information regarding various topics, just as a bard can with bardic knowledge. The loremaster adds her level and her Intelligence modifier to the lore check, which functions otherwise exactly like a bardic knowledge check.
Bonus Languages: A loremaster can choose any new language at 4th and 8th level.
Greater Lore (Ex): At 6th level, a loremaster gains the ability to understand magic items, as with the identify spell.
True Lore (Ex): At 10th level, once per day a loremaster can use her knowledge to gain the effect of a legend lore spell or an analyze dweomer spell.
Loremaster Secrets
Level + Int Modifier | Secret | Effect
1 | Instant mastery | 4 ranks of a skill in which the character has no ranks
2 | Secret health | +3 hit points
3 | Secrets of inner strength | +2 bonus on Will saves
4 | The lore of true stamina | +2 bonus on Fortitude saves
5 | Secret knowledge of avoidance | +2 bonus on Reflex saves
6 | Weapon trick | +1 bonus on attack rolls
7 | Dodge trick | +1 dodge bonus to AC
8 | Applicable knowledge | Any one feat
9 | Newfound arcana | 1 bonus 1st-level spell*
10 | More newfound arcana | 1 bonus 2nd-level spell*
* As if gained through having a high ability score.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(48,'Teurgista Místico','TeM','Prestígio','d4',10,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<MCC>A2|<NCJ>D3|','teurgista mistico',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a mystic theurge, a character must fulfill all the following criteria.
Skills: Knowledge (arcana) 6 ranks, Knowledge (religion) 6 ranks.
Spells: Able to cast 2nd-level divine spells and 2nd-level arcane spells.
Class Skills
The mystic theurge''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Decipher Script (Int), Knowledge (arcana) (Int), Knowledge (religion) (Int), Profession (Wis), Sense Motive (Wis), and Spellcraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Mystic Theurge
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Spells per Day
1st | +0 | +0 | +0 | +2 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
2nd | +1 | +0 | +0 | +3 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
3rd | +1 | +1 | +1 | +3 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
4th | +2 | +1 | +1 | +4 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
5th | +2 | +1 | +1 | +4 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
6th | +3 | +2 | +2 | +5 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
7th | +3 | +2 | +2 | +5 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
8th | +4 | +2 | +2 | +6 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
9th | +4 | +3 | +3 | +6 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
10th | +5 | +3 | +3 | +7 | +1 level of existing arcane spellcasting class/ +1 level of existing divine spellcasting class
Class Features
All of the following are features of the mystic theurge prestige class.
Weapon and Armor Proficiency: Mystic theurges gain no proficiency with any weapon or armor.
Spells per Day: When a new mystic theurge level is gained, the character gains new spells per day as if he had also gained a level in any one arcane spellcasting class he belonged to before he added the prestige class and any one divine spellcasting class he belonged to previously. He does not, however, gain any other benefit a character of that class would have gained. This essentially means that he adds the level of mystic theurge to the level of whatever other arcane spellcasting class and divine spellcasting class the character has, then determines spells per day and caster level accordingly. If a character had more than one arcane spellcasting class or more than one divine spellcasting class before he became a mystic theurge, he must decide to which class he adds each level of mystic theurge for the purpose of determining spells per day.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(49,'Dançarino das Sombras','DdS','Prestígio','d8',15,'6','12','6',6,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TAL>229,184,283|','dancarino das sombras',NULL,NULL,'Hit Die: d8.
Requirements
To qualify to become a shadowdancer, a character must fulfill all the following criteria.
Skills: Move Silently 8 ranks, Hide 10 ranks, Perform (dance) 5 ranks.
Feats: Combat Reflexes, Dodge, Mobility.
Class Skills
The shadowdancer''s class skills (and the key ability for each skill) are Balance (Dex), Bluff (Cha), Decipher Script (Int), Diplomacy (Cha), Disguise (Cha), Escape Artist (Dex), Hide (Dex), Jump (Str), Listen (Wis), Move Silently (Dex), Perform (Cha), Profession (Wis), Search (Int), Sleight of Hand (Dex), Spot (Wis), Tumble (Dex), and Use Rope (Dex).
Skill Points at Each Level: 6 + Int modifier.
Table: The Shadowdancer
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +0 | +0 | +2 | +0 | Hide in plain sight
2nd | +1 | +0 | +3 | +0 | Evasion, darkvision, uncanny dodge
3rd | +2 | +1 | +3 | +1 | Shadow illusion, summon shadow
4th | +3 | +1 | +4 | +1 | Shadow jump 20 ft.
5th | +3 | +1 | +4 | +1 | Defensive roll, improved uncanny dodge
6th | +4 | +2 | +5 | +2 | Shadow jump 40 ft., summon shadow
7th | +5 | +2 | +5 | +2 | Slippery mind
8th | +6 | +2 | +6 | +2 | Shadow jump 80 ft.
9th | +6 | +3 | +6 | +3 | Summon shadow
10th | +7 | +3 | +7 | +3 | Shadow jump 160 ft., improved evasion
Class Features
All of the following are features of the shadowdancer prestige class.
Weapon and Armor Proficiency: Shadowdancers are proficient with the club, crossbow (hand, light, or heavy), dagger (any type), dart, mace, morningstar, quarterstaff, rapier, sap, shortbow (normal and composite), and short sword. Shadowdancers are proficient with light armor but not with shields.
Hide in Plain Sight (Su): A shadowdancer can use the Hide skill even while being observed. As long as she is within 10 feet of some sort of shadow, a shadowdancer can hide herself from view in the open without anything to actually hide behind. She cannot, however, hide in her own shadow.
Evasion (Ex): At 2nd level, a shadowdancer gains evasion. If exposed to any effect that normally allows her to attempt a Reflex saving throw for half damage, she takes no damage with a successful saving throw. The evasion ability can only be used if the shadowdancer is wearing light armor or no armor.
Darkvision (Su): At 2nd level, a shadowdancer can see in the dark as though she were permanently under the effect of a darkvision spell.
Uncanny Dodge (Ex): Starting at 2nd level, a shadowdancer retains her Dexterity bonus to AC (if any) regardless of being caught flat-footed or struck by an invisible attacker. (She still loses any Dexterity bonus to AC if immobilized.)
If a character gains uncanny dodge from a second class, the character automatically gains improved uncanny dodge (see below).
Shadow Illusion (Sp): When a shadowdancer reaches 3rd level, she can create visual illusions. This ability''s effect is identical to that of the arcane spell silent image and may be employed once per day.
Summon Shadow (Su): At 3rd level, a shadowdancer can summon a shadow, an undead shade. Unlike a normal shadow, this shadow''s alignment matches that of the shadowdancer, and the creature cannot create spawn. The summoned shadow cannot be turned, rebuked, or commanded by any third party. This shadow serves as a companion to the shadowdancer and can communicate intelligibly with the shadowdancer. Every third level gained by the shadowdancer adds +2 HD (and the requisite base attack and base save bonus increases) to her shadow companion.
If a shadow companion is destroyed, or the shadowdancer chooses to dismiss it, the shadowdancer must attempt a DC 15 Fortitude save. If the saving throw fails, the shadowdancer loses 200 experience points per shadowdancer level. A successful saving throw reduces the loss by half, to 100 XP per prestige class level. The shadowdancer''s XP total can never go below 0 as the result of a shadow''s dismissal or destruction. A destroyed or dismissed shadow companion cannot be replaced for 30 days.
Shadow Jump (Su): At 4th level, a shadowdancer gains the ability to travel between shadows as if by means of a dimension door spell. The limitation is that the magical transport must begin and end in an area with at least some shadow. A shadowdancer can jump up to a total of 20 feet each day in this way; this may be a single jump of 20 feet or two jumps of 10 feet each. Every two levels higher than 4th, the distance a shadowdancer can jump each day doubles (40 feet at 6th, 80 feet at 8th, and 160 feet at 10th). This amount can be split among many jumps, but each one, no matter how small, counts as a 10-foot increment.
Defensive Roll (Ex): Starting at 5th level, once per day, when a shadowdancer would be reduced to 0 hit points or less by damage in combat (from a weapon or other blow, not a spell or special ability), she can attempt to roll with the damage. She makes a Reflex saving throw (DC = damage dealt) and, if successful, takes only half damage from the blow. She must be aware of the attack and able to react to it in order to execute her defensive roll. If she is in a situation that would deny her any Dexterity bonus to AC, she can''t attempt a defensive roll.
Improved Uncanny Dodge (Ex): At 5th level, a shadowdancer can no longer be flanked. This defense denies rogues the ability to use flank attacks to sneak attack the shadowdancer. The exception to this defense is that a rogue at least four levels higher than the shadowdancer can flank her (and thus sneak attack her).
If a character gains uncanny dodge (see above) from a second class the character automatically gains improved uncanny dodge, and the levels from those classes stack to determine the minimum rogue level required to flank the character.
Slippery Mind (Ex): At 7th level, if a shadowdancer is affected by an enchantment and fails her saving throw, 1 round later she can attempt her saving throw again. She only gets this one extra chance to succeed at her saving throw. If it fails as well, the spell''s effects occur normally.
Improved Evasion (Ex): This ability, gained at 10th level, works like evasion (see above). A shadowdancer takes no damage at all on successful saving throws against attacks that allow a Reflex saving throw for half damage. What''s more, she takes only half damage even if she fails her saving throw.','lista','lista',NULL,'sim',NULL,NULL,NULL),
(50,'Taumaturgista','Tau','Prestígio','d4',10,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TAL>308|','taumaturgista',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a thaumaturgist, a character must fulfill all the following criteria.
Feats: Spell Focus (conjuration).
Spells: Able to cast lesser planar ally.
Class Skills
The thaumaturgist''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Diplomacy (Cha), Knowledge (religion) (Int), Knowledge (the planes) (Int), Profession (Wis), Sense Motive (Wis), Speak Language (none), and Spellcraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Thaumaturgist
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Spells per Day
1st | +0 | +0 | +0 | +2 | Improved ally | +1 level of existing spellcasting class
2nd | +1 | +0 | +0 | +3 | Augment Summoning | +1 level of existing spellcasting class
3rd | +1 | +1 | +1 | +3 | Extended summoning | +1 level of existing spellcasting class
4th | +2 | +1 | +1 | +4 | Contingent conjuration | +1 level of existing spellcasting class
5th | +2 | +1 | +1 | +4 | Planar cohort | +1 level of existing spellcasting class
Class Features
All of the following are features of the thaumaturgist prestige class.
Weapon and Armor Proficiency: Thaumaturgists gain no proficiency with any weapon or armor.
Spells per Day: When a new thaumaturgist level is gained, the character gains new spells per day as if he had also gained a level in whatever spellcasting class he belonged to before he added the prestige class. He does not, however, gain any other benefit a character of that class would have gained. This essentially means that he adds the level of thaumaturgist to the level of whatever other spellcasting class the character has, then determines spells per day and caster level accordingly.
If a character had more than one spellcasting class before he became a thaumaturgist, he must decide to which class he adds each level of thaumaturgist for the purpose of determining spells per day.
Improved Ally: When a thaumaturgist casts a planar ally spell (including the lesser and greater versions), he makes a Diplomacy check to convince the creature to aid him for a reduced payment. If the thaumaturgist''s Diplomacy check adjusts the creature''s attitude to helpful the creature will work for 50% of the standard fee, as long as the task is one that is not against its nature.
The thaumaturgist''s improved ally class feature only works when the planar ally shares at least one aspect of alignment with the thaumaturgist.
A thaumaturgist can have only one such ally at a time, but he may bargain for tasks from other planar allies normally.
Augment Summoning: At 2nd level, a thaumaturgist gains the Augment Summoning feat.
Extended Summoning: At 3rd level and higher, all spells from the summoning subschool that the thaumaturgist casts have their durations doubled, as if the Extend Spell feat had been applied to them. The levels of the summoning spells don''t change, however. This ability stacks with the effect of the Extend Spell feat, which does change the spell''s level.
Contingent Conjuration: A 4th-level thaumaturgist can prepare a summoning or calling spell ahead of time to be triggered by some other event. This functions as described for the contingency spell, including having the thaumaturgist cast the summoning or calling spell beforehand. The spell is cast instantly when the trigger event occurs.
The conditions needed to bring the spell into effect must be clear, although they can be general. If complicated or convoluted condition as are prescribed, the contingent conjuration may fail when triggered. The conjuration spell occurs based solely on the stated conditions, regardless of whether the thaumaturgist wants it to, although most conjurations can be dismissed normally. A thaumaturgist can have only one contingent conjuration active at a time.
Planar Cohort: A 5th-level thaumaturgist can use any of the planar ally spells to call a creature to act as his cohort. The called creature serves loyally and well as long as the thaumaturgist continues to advance a cause important to the creature.
To call a planar cohort, the thaumaturgist must cast the relevant spell, paying the XP costs normally. It takes an offering of 1,000 gp x the HD of the creature to convince it to serve as a planar cohort, and the improved ally class feature can''t be used to reduce or eliminate this cost. The planar cohort can''t have more Hit Dice than the thaumaturgist has, and must have an ECL no higher than the thaumaturgist''s character level -2.
A thaumaturgist can have only one planar cohort at a time, but he can continue to make agreements with other called creatures normally. A planar cohort replaces a thaumaturgist''s existing cohort, if he has one by virtue of the Leadership feat.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(51,'Psion','Psi','Inicial','d4',10,'6','6','12',2,'542163',1,NULL,'Psiônica','Int','Int',51,NULL,'psion','<PO>30|120</PO>',NULL,'Alignment: Any.
Hit Die: d4.
Class Skills
The psion''s class skills (and the key ability for each skill) are Concentration* (Con), Craft (Int), Knowledge (all skills, taken individually)* (Int), Profession (Wis), and Psicraft* (Int). In addition, a psion gains access to additional class skills based on his discipline:
Seer (Clairsentience): Gather Information (Cha), Listen (Wis), and Spot (Wis).
Shaper (Metacreativity): Bluff (Cha), Disguise (Cha), and Use Psionic Device* (Cha).
Kineticist (Psychokinesis): Autohypnosis* (Wis), Disable Device (Dex), and Intimidate (Cha).
Egoist (Psychometabolism): Autohypnosis* (Wis), Balance (Dex) and Heal (Wis).
Nomad (Psychoportation): Climb (Str), Jump (Str), Ride (Dex), Survival (Wis), and Swim (Str).
Telepath (Telepathy): Bluff (Cha), Diplomacy (Cha), Gather Information (Cha), and Sense Motive (Wis).
*New skill or expanded use of existing skill.
Skill Points at 1st Level: (2 + Int modifier) x4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Psion
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Power Points/ Day | Powers Known | Maximum Power Level Known
1st | +0 | +0 | +0 | +2 | Bonus feat, discipline | 2 | 3 | 1st
2nd | +1 | +0 | +0 | +3 | - | 6 | 5 | 1st
3rd | +1 | +1 | +1 | +3 | - | 11 | 7 | 2nd
4th | +2 | +1 | +1 | +4 | - | 17 | 9 | 2nd
5th | +2 | +1 | +1 | +4 | Bonus feat | 25 | 11 | 3rd
6th | +3 | +2 | +2 | +5 | - | 35 | 13 | 3rd
7th | +3 | +2 | +2 | +5 | - | 46 | 15 | 4th
8th | +4 | +2 | +2 | +6 | - | 58 | 17 | 4th
9th | +4 | +3 | +3 | +6 | - | 72 | 19 | 5th
10th | +5 | +3 | +3 | +7 | Bonus feat | 88 | 21 | 5th
11th | +5 | +3 | +3 | +7 | - | 106 | 22 | 6th
12th | +6/+1 | +4 | +4 | +8 | - | 126 | 24 | 6th
13th | +6/+1 | +4 | +4 | +8 | - | 147 | 25 | 7th
14th | +7/+2 | +4 | +4 | +9 | - | 170 | 27 | 7th
15th | +7/+2 | +5 | +5 | +9 | Bonus feat | 195 | 28 | 8th
16th | +8/+3 | +5 | +5 | +10 | - | 221 | 30 | 8th
17th | +8/+3 | +5 | +5 | +10 | - | 250 | 31 | 9th
18th | +9/+4 | +6 | +6 | +11 | - | 280 | 33 | 9th
19th | +9/+4 | +6 | +6 | +11 | - | 311 | 34 | 9th
20th | +10/+5 | +6 | +6 | +12 | Bonus feat | 343 | 36 | 9th
Class Features
All the following are class features of the psion.
Weapon and Armor Proficiency: Psions are proficient with the club, dagger, heavy crossbow, light crossbow, quarterstaff, and shortspear. They are not proficient with any type of armor or shield. Armor does not, however, interfere with the manifestation of powers.
Power Points/Day: A psion''s ability to manifest powers is limited by the power points he has available. His base daily allotment of power points is given on Table: The Psion. In addition, he receives bonus power points per day if he has a high Intelligence score (see Table: Ability Modifiers and Bonus Power Points). His race may also provide bonus power points per day, as may certain feats and items.
Discipline: Every psion must decide at 1st level which psionic discipline he will specialize in. Choosing a discipline provides a psion with access to the class skills associated with that discipline (see above), as well as the powers restricted to that discipline. However, choosing a discipline also means that the psion cannot learn powers that are restricted to other disciplines. He can''t even use such powers by employing psionic items.
Powers Known: A psion begins play knowing three psion powers of your choice. Each time he achieves a new level, he unlocks the knowledge of new powers.
Choose the powers known from the psion power list, or from the list of powers of your chosen discipline. You cannot choose powers from restricted discipline lists other than your own discipline list. You can choose powers from disciplines other than your own if they are not on a restricted discipline list. (Exception: The feats Expanded Knowledge and Epic Expanded Knowledge do allow a psion to learn powers from the lists of other disciplines or even other classes.) A psion can manifest any power that has a power point cost equal to or lower than his manifester level.
The number of times a psion can manifest powers in a day is limited only by his daily power points.
A psion simply knows his powers; they are ingrained in his mind. He does not need to prepare them (in the way that some spellcasters prepare their spells), though he must get a good night''s sleep each day to regain all his spent power points.
The Difficulty Class for saving throws against psion powers is 10 + the power''s level + the psion''s Intelligence modifier. Maximum Power Level Known: A psion begins play with the ability to learn 1st-level powers. As he attains higher levels, a psion may gain the ability to master more complex powers.
To learn or manifest a power, a psion must have an Intelligence score of at least 10 + the power''s level.
Bonus Feats: A psion gains a bonus feat at 1st level, 5th level, 10th level, 15th level, and 20th level. This feat must be a psionic feat, a metapsionic feat, or a psionic item creation feat.
These bonus feats are in addition to the feats that a character of any class gains every three levels. A psion is not limited to psionic feats, metapsionic feats, and psionic item creation feats when choosing these other feats.
Psionic Disciplines
A discipline is one of six groupings of powers, each defined by a common theme. The six disciplines are clairsentience, metacreativity, psychokinesis, psychometabolism, psychoportation, and telepathy.
Clairsentience: A psion who chooses clairsentience is known as a seer. Seers can learn precognitive powers to aid their comrades in combat, as well as powers that permit them to gather information in many different ways.
Metacreativity: A psion specializing in metacreativity is known as a shaper. This discipline includes powers that draw ectoplasm or matter from the Astral Plane, creating semisolid and solid items such as armor, weapons, or animated constructs to do battle at the shaper''s command.
Psychokinesis: Psions who specialize in psychokinesis are known as kineticists. They are the masters of powers that manipulate and transform matter and energy. Kineticists can attack with devastating blasts of energy.
Psychometabolism: A psion who specializes in psychometabolism is known as an egoist. This discipline consists of powers that alter the psion''s psychobiology, or that of creatures near him. An egoist can both heal and transform himself into a fearsome fighter.
Psychoportation: A psion who relies on psychoportation powers is known as a nomad. Nomads can wield powers that propel or displace objects in space or time.
Telepathy: A psion who chooses the discipline of telepathy is known as a telepath. He is the master of powers that allow mental contact and control of other sentient creatures. A telepath can deceive or destroy the minds of his enemies with ease.
Psicrystals
A psicrystal is a fragment of a psionic character''s personality, brought into physical form and a semblance of life (via the Psicrystal Affinity feat). A psicrystal appears as a crystalline construct about the size of a human hand.
Because it is an extension of its creator''s personality, a character''s psicrystal is in some ways a part of him. That''s why, for example, a psionic character can manifest a personal range power on his psicrystal even though normally he can manifest such a power only on himself.
A psicrystal is treated as a construct for the purposes of all effects that depend on its type.
A psicrystal grants special abilities to its owner, as shown on the Psicrystal Special Abilities table below. In addition, a psicrystal has a personality (being a fragment of the owner''s personality), which gives its owner a bonus on certain types of checks or saving throws, as given on the Psicrystal Personalities table below. These special abilities and bonuses apply only when the owner and the psicrystal are within 1 mile of each other.
Psicrystal abilities are based on the owner''s levels in psionic classes. Levels from other classes do not count toward the owner''s level for purposes of psicrystal abilities.
A psicrystal can speak one language of its owner''s choice (so long as it is a language the owner knows). A psicrystal can understand all other languages known by its owner, but cannot speak them. This is a supernatural ability.
Psicrystal Basics: Use the statistics for a psicrystal, but make the following changes.
Saving Throws: A psicrystal uses its owner''s base saving throw bonuses and ability modifiers on saves, though it doesn''t enjoy any other bonuses its owner might have (from magic items or feats, for example).
Abilities: When its self-propulsion ability is not activated, a psicrystal has no Strength score and no Dexterity score.
Skills: A psicrystal has the same skill ranks as its owner, except that it has a minimum of 4 ranks each in Spot, Listen, Move Silently, and Search. (Even if its owner has no ranks in these skills, a psicrystal has 4 ranks in each.) A psicrystal uses its own ability modifiers on skill checks.
Psicrystal Special Abilities
Owner Level | Natural Armor Adj. | Int Adj. | Special
1st-2nd | +0 | +0 | Alertness, improved evasion, personality, self-propulsion, share powers, sighted, telepathic link
3rd-4th | +1 | +1 | Deliver touch powers
5th-6th | +2 | +2 | Telepathic speech
7th-8th | +3 | +3 | -
9th-10th | +4 | +4 | Flight
11th-12th | +5 | +5 | Power resistance
13th-14th | +6 | +6 | Sight link
15th-16th | +7 | +7 | Channel power
17th-18th | +8 | +8
19th-20th | +9 | +9
Psicrystal Ability Descriptions: All psicrystals have special abilities (or impart abilities to their owners) depending on the level of the owner, as shown on the table above. The abilities on the table are cumulative.
Natural Armor Adj. (Ex): This number noted here is an improvement to the psicrystal''s natural armor bonus (normally 0). It represents a psicrystal''s preternatural durability.
Intelligence Adj. (Ex): Add this value to the psicrystal''s Intelligence score. Psicrystals are as smart as people (though not necessarily as smart as smart people).
Alertness (Ex): The presence of a psicrystal sharpens its master''s senses. While a psicrystal is within arm''s reach (adjacent to or in the same square as its owner), its owner gains the Alertness feat.
Improved Evasion (Ex): If a psicrystal is subjected to an attack that normally allows a Reflex saving throw for half damage, it takes no damage if it makes a successful saving throw and half damage even if the saving throw fails.
Personality (Ex): Every psicrystal has a personality. See Psicrystal Personality, below.
Self-Propulsion (Su): As a standard action, its owner can will a psicrystal to form spidery, ectoplasmic legs that grant the psicrystal a land speed of 30 feet and a climb speed of 20 feet. The legs fade into nothingness after one day (or sooner, if the owner desires).
Share Powers (Su): At the owner''s option, he can have any power (but not any psi-like ability) he manifests on himself also affect his psicrystal. The psicrystal must be within 5 feet of him at the time of the manifestation to receive the benefit. If the power has a duration other than instantaneous, it stops affecting the psicrystal if it moves farther than 5 feet away, and will not affect the psicrystal again, even if it returns to its owner before the duration expires.
Additionally, the owner can manifest a power with a target of ''You'' on his psicrystal (as a touch range power) instead of on himself. The owner and psicrystal cannot share powers if the powers normally do not affect creatures of the psicrystal''s type (construct).
Sighted (Ex): Although it has no physical sensory organs, a psicrystal can telepathically sense its environment as well as a creature with normal vision and hearing. Darkness (even supernatural darkness) is irrelevant, as are areas of supernatural silence, though a psicrystal still can''t discern invisible or ethereal beings. A psicrystal''s sighted range is 40 feet.
Telepathic Link (Su): The owner has a telepathic link with his psicrystal out to a distance of up to 1 mile. The owner cannot see through the psicrystal''s senses, but the two of them can communicate telepathically as if the psicrystal were the target of a mindlink power manifested by the owner. For instance, a psicrystal placed in a distant room could relay the activities occurring in that room.
Because of the telepathic link between a psicrystal and its owner, the owner has the same connection to an item or place that the psicrystal does. For instance, if his psicrystal has seen a room, the owner can teleport into that room as if he has seen it too.
Deliver Touch Powers (Su): If the owner is 3rd level or higher, his psicrystal can deliver touch powers for him. If the owner and psicrystal are in contact at the time the owner manifests a touch power, he can designate his psicrystal as the ''toucher.'' The psicrystal can then deliver the touch power just as the owner could. As usual, if the owner manifests another power before the touch is delivered, the touch power dissipates.
Telepathic Speech (Ex): If the owner is 5th level or higher, the psicrystal can communicate telepathically with any creature that has a language and is within 30 feet of the psicrystal, while the psicrystal is also within 1 mile of the owner.
Flight (Su): If the owner is 9th level or higher, he can, as a standard action, will his psicrystal to fly at a speed of 50 feet (poor). The psicrystal drifts gently to the ground after one day (or sooner, if the owner desires).
Power Resistance (Ex): If the owner is 11th level or higher, the psicrystal gains power resistance equal to the owner''s level + 5. To affect the psicrystal with a power, another manifester must get a result on a manifester level check that equals or exceeds the psicrystal''s power resistance.
Sight Link (Sp): If the owner is 13th level or higher, the character can remote view the psicrystal (as if manifesting the remote view power) once per day.
Channel Power (Sp): If the owner is 15th level or higher, he can manifest powers through the psicrystal to a distance of up to 1 mile. The psicrystal is treated as the power''s originator, and all ranges are calculated from its location.
When channeling a power through his psicrystal, the owner manifests the power by paying its power point cost. He is still subject to attacks of opportunity and other hazards of manifesting a power, if applicable (for instance, he becomes visible when manifesting an offensive power if invisible, as does the psicrystal).
Psicrystal Personality (Ex): Each psicrystal has a distinct personality, chosen by its owner at the time of its creation from among those given on the following table. At 1st level, its owner typically gets a feel for a psicrystal''s personality only through occasional impulses, but as the owner increases in level the psicrystal''s personality becomes more pronounced. At higher levels, it is not uncommon for a psicrystal to constantly ply its owner with observations and advice, often severely slanted toward the psicrystal''s particular worldview. The owner always sees a bit of himself in his psicrystal, even if magnified and therefore distorted.
Psicrystal Personalities
Personality | Benefit to Owner
Artiste | +3 bonus on Craft checks
Bully | +3 bonus on Intimidate checks
Coward | +3 bonus on Hide checks
Friendly | +3 bonus on Diplomacy checks
Hero | +2 bonus on Fortitude saves
Liar | +3 bonus on Bluff checks
Meticulous | +3 bonus on Search checks
Nimble | +2 bonus on Initiative checks
Observant | +3 bonus on Spot checks
Poised | +3 bonus on Balance checks
Resolved | +2 bonus on Will saves
Sage | +3 bonus on checks involving any one Knowledge skill owner already knows; once chosen, this does not vary
Single-minded | +3 bonus on Concentration checks
Sneaky | +3 bonus on Move Silently checks
Sympathetic | +3 bonus on Sense Motive checks','lista',NULL,NULL,NULL,NULL,NULL,NULL),
(52,'Guerreiro Psíquico','GPs','Inicial','d8',15,'12','6','6',2,'143526',1,NULL,'Psiônica','Sab','Sab',52,NULL,'guerreiro psiquico','<PO>50|200</PO>',NULL,'Alignment: Any.
Hit Die: d8.
Class Skills
The psychic warrior''s class skills (and the key ability for each skill) are Autohypnosis* (Wis), Climb (Str), Concentration* (Con), Craft (Int), Jump (Str), Knowledge (psionics)* (Int), Profession (Wis), Ride (Dex), Search (Int), and Swim (Str).
*New skill or expanded use of existing skill.
Skill Points at 1st Level: (2 + Int modifier) x4.
Skill Points at Each Additional Level: 2 + Int modifier.
Table: The Psychic Warrior
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Power Points/Day | Powers Known | Maximum Power Level Known
1st | +0 | +2 | +0 | +0 | Bonus feat | 0* | 1 | 1st
2nd | +1 | +3 | +0 | +0 | Bonus feat | 1 | 2 | 1st
3rd | +2 | +3 | +1 | +1 | - | 3 | 3 | 1st
4th | +3 | +4 | +1 | +1 | - | 5 | 4 | 2nd
5th | +3 | +4 | +1 | +1 | Bonus feat | 7 | 5 | 2nd
6th | +4 | +5 | +2 | +2 | - | 11 | 6 | 2nd
7th | +5 | +5 | +2 | +2 | - | 15 | 7 | 3rd
8th | +6/+1 | +6 | +2 | +2 | Bonus feat | 19 | 8 | 3rd
9th | +6/+1 | +6 | +3 | +3 | - | 23 | 9 | 3rd
10th | +7/+2 | +7 | +3 | +3 | - | 27 | 10 | 4th
11th | +8/+3 | +7 | +3 | +3 | Bonus feat | 35 | 11 | 4th
12th | +9/+4 | +8 | +4 | +4 | - | 43 | 12 | 4th
13th | +9/+4 | +8 | +4 | +4 | - | 51 | 13 | 5th
14th | +10/+5 | +9 | +4 | +4 | Bonus feat | 59 | 14 | 5th
15th | +11/+6/+1 | +9 | +5 | +5 | - | 67 | 15 | 5th
16th | +12/+7/+2 | +10 | +5 | +5 | - | 79 | 16 | 6th
17th | +12/+7/+2 | +10 | +5 | +5 | Bonus feat | 91 | 17 | 6th
18th | +13/+8/+3 | +11 | +6 | +6 | - | 103 | 18 | 6th
19th | +14/+9/+4 | +11 | +6 | +6 | - | 115 | 19 | 6th
20th | +15/+10/+5 | +12 | +6 | +6 | Bonus feat | 127 | 20 | 6th
*The psychic warrior gains no power points from his class at 1st level. However, he does add any bonus power points he gains from a high Wisdom score, his race, and feats or other sources to his reserve. He can use these points (if any) to manifest his power.
Class Features
All the following are class features of the psychic warrior.
Weapon and Armor Proficiency: Psychic warriors are proficient with all simple and martial weapons, with all types of armor (heavy, medium, and light), and with shields (except tower shields).
Power Points/Day: A psychic warrior''s ability to manifest powers is limited by the power points he has available. His base daily allotment of power points is given on Table: The Psychic Warrior. In addition, he receives bonus power points per day if he has a high Wisdom score (see Table: Ability Modifiers and Bonus Power Points). His race may also provide bonus power points per day, as may certain feats and items. A 1st-level psychic warrior gains no power points for his class level, but he gains bonus power points (if he is entitled to any), and can manifest the single power he knows with those power points.
Powers Known: A psychic warrior begins play knowing one psychic warrior power of your choice. Each time he achieves a new level, he unlocks the knowledge of a new power.
Choose the powers known from the psychic warrior power list. (Exception: The feats Expanded Knowledge and Epic Expanded Knowledge do allow a psychic warrior to learn powers from the lists of other classes.) A psychic warrior can manifest any power that has a power point cost equal to or lower than his manifester level.
The total number of powers a psychic warrior can manifest in a day is limited only by his daily power points.
A psychic warrior simply knows his powers; they are ingrained in his mind. He does not need to prepare them (in the way that some spellcasters prepare their spells), though he must get a good night''s sleep each day to regain all his spent power points.
The Difficulty Class for saving throws against psychic warrior powers is 10 + the power''s level + the psychic warrior''s Wisdom modifier.
Maximum Power Level Known: A psychic warrior begins play with the ability to learn 1st-level powers. As he attains higher levels, he may gain the ability to master more complex powers.
To learn or manifest a power, a psychic warrior must have a Wisdom score of at least 10 + the power''s level.
Bonus Feats: At 1st level, a psychic warrior gets a bonus combat-oriented feat in addition to the feat that any 1st level character gets and the bonus feat granted to a human character. The psychic warrior gains an additional bonus feat at 2nd level and every three levels thereafter (5th, 8th, 11th, 14th, 17th, and 20th). These bonus feats must be drawn from the feats noted as fighter bonus feats or psionic feats. The psychic warrior must still meet all prerequisites for the bonus feat, including ability score and base attack bonus minimums as well as class requirements. A psychic warrior cannot choose feats that specifically require levels in the fighter class unless he is a multiclass character with the requisite levels in the fighter class.
These bonus feats are in addition to the feats that a character of any class gains every three levels. A psychic warrior is not limited to fighter bonus feats and psionic feats when choosing these other feats.','sim','sim',NULL,'sim','sim','sim','sim'),
(53,'Lâmina da Alma','LdA','Inicial','d10',15,'6','12','12',4,'213645',1,NULL,NULL,NULL,NULL,NULL,NULL,'lamina da alma','<PO>50|200</PO>',NULL,'Alignment: Any.
Hit Die: d10.
Class Skills
The soulknife''s class skills (and the key ability for each skill) are Autohypnosis* (Wis), Climb (Str), Concentration* (Con), Craft (Int), Hide (Dex), Jump (Str), Knowledge (psionics)* (Int), Listen (Wis), Move Silently (Dex), Profession (Wis), Spot (Wis), and Tumble (Dex).
*New skill or expanded use of existing skill.
Skill Points at 1st Level: (4 + Int modifier) x4.
Skill Points at Each Additional Level: 4 + Int modifier.
Table: The Soulknife
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +0 | +0 | +2 | +2 | Mind blade, Weapon Focus (mind blade), Wild Talent
2nd | +1 | +0 | +3 | +3 | Throw mind blade
3rd | +2 | +1 | +3 | +3 | Psychic strike +1d8
4th | +3 | +1 | +4 | +4 | +1 mind blade
5th | +3 | +1 | +4 | +4 | Free draw, shape mind blade
6th | +4 | +2 | +5 | +5 | Mind blade enhancement +1, Speed of Thought
7th | +5 | +2 | +5 | +5 | Psychic strike +2d8
8th | +6/+1 | +2 | +6 | +6 | +2 mind blade
9th | +6/+1 | +3 | +6 | +6 | Bladewind, Greater Weapon Focus (mind blade)
10th | +7/+2 | +3 | +7 | +7 | Mind blade enhancement +2
11th | +8/+3 | +3 | +7 | +7 | Psychic strike +3d8
12th | +9/+4 | +4 | +8 | +8 | +3 mind blade
13th | +9/+4 | +4 | +8 | +8 | Knife to the soul
14th | +10/+5 | +4 | +9 | +9 | Mind blade enhancement +3
15th | +11/+6/+1 | +5 | +9 | +9 | Psychic strike +4d8
16th | +12/+7/+2 | +5 | +10 | +10 | +4 mind blade
17th | +12/+7/+2 | +5 | +10 | +10 | Multiple throw
18th | +13/+8/+3 | +6 | +11 | +11 | Mind blade enhancement +4
19th | +14/+9/+4 | +6 | +11 | +11 | Psychic strike +5d8
20th | +15/+10/+5 | +6 | +12 | +12 | +5 mind blade
Class Features
All the following are class features of the soulknife.
Weapon and Armor Proficiency: Soulknives are proficient with all simple weapons, with their own mind blades, and with light armor and shields (except tower shields).
Mind Blade (Su): As a move action, a soulknife can create a semisolid blade composed of psychic energy distilled from his own mind. The blade is identical in all ways (except visually) to a short sword of a size appropriate for its wielder. For instance, a Medium soulknife materializes a Medium mind blade that he can wield as a light weapon, and the blade deals 1d6 points of damage (crit 19-20/x2). Soulknives who are smaller or larger than Medium create mind blades identical to short swords appropriate for their size, with a corresponding change to the blade''s damage. The wielder of a mind blade gains the usual benefits to his attack roll and damage roll from a high Strength bonus.
The blade can be broken (it has hardness 10 and 10 hit points); however, a soulknife can simply create another on his next move action. The moment he relinquishes his grip on his blade, it dissipates (unless he intends to throw it; see below). A mind blade is considered a magic weapon for the purpose of overcoming damage reduction.
A soulknife can use feats such as Power Attack or Combat Expertise in conjunction with the mind blade just as if it were a normal weapon. He can also choose mind blade for feats requiring a specific weapon choice, such as Weapon Specialization. Powers or spells that upgrade weapons can be used on a mind blade.
A soulknife''s mind blade improves as the character gains higher levels. At 4th level and every four levels thereafter, the mind blade gains a cumulative +1 enhancement bonus on attack rolls and damage rolls (+2 at 8th level, +3 at 12th level, +4 at 16th level, and +5 at 20th level).
Even in places where psionic effects do not normally function (such as within a null psionics field), a soulknife can attempt to sustain his mind blade by making a DC 20 Will save. On a successful save, the soulknife maintains his mind blade for a number of rounds equal to his class level before he needs to check again. On an unsuccessful attempt, the mind blade vanishes. As a move action on his turn, the soulknife can attempt a new Will save to rematerialize his mind blade while he remains within the psionics negating effect.
Weapon Focus (Mind Blade): A soulknife gains Weapon Focus (mind blade) as a bonus feat.
Wild Talent: A soulknife gains Wild Talent as a bonus feat. (This class feature provides the character with the psionic power he needs to materialize his mind blade, if he has no power points otherwise.)
Throw Mind Blade (Ex): A soul knife of 2nd level or higher can throw his mind blade as a ranged weapon with a range increment of 30 feet.
Whether or not the attack hits, a thrown mind blade then dissipates. A soulknife of 3rd level or higher can make a psychic strike (see below) with a thrown mind blade and can use the blade in conjunction with other special abilities (such as Knife to the Soul; see below).
Psychic Strike (Su): As a move action, a soulknife of 3rd level or higher can imbue his mind blade with destructive psychic energy. This effect deals an extra 1d8 points of damage to the next living, nonmindless target he successfully hits with a melee attack (or ranged attack, if he is using the throw mind blade ability). Creatures immune to mind-affecting effects are immune to psychic strike damage. (Unlike the rogue''s sneak attack, the psychic strike is not precision damage and can affect creatures otherwise immune to extra damage from critical hits or more than 30 feet away, provided they are living, nonmindless creatures not immune to mind-affecting effects.)
A mind blade deals this extra damage only once when this ability is called upon, but a soulknife can imbue his mind blade with psychic energy again by taking another move action.
Once a soulknife has prepared his blade for a psychic strike, it holds the extra energy until it is used. Even if the soulknife drops the mind blade (or it otherwise dissipates, such as when it is thrown and misses), it is still imbued with psychic energy when the soulknife next materializes it.
At every four levels beyond 3rd (7th, 11th, 15th, and 19th), the extra damage from a soulknife''s psychic strike increases as shown on the Table above.
Free Draw (Su): At 5th level, a soulknife becomes able to materialize his mind blade as a free action instead of a move action. He can make only one attempt to materialize the mind blade per round, however.
Shape Mind Blade (Su): At 5th level, a soulknife gains the ability to change the form of his mind blade. As a fullround action, he can change his mind blade to replicate a longsword (damage 1d8 for a Medium weapon wielded as a one-handed weapon) or a bastard sword (damage 1d10 for a Medium weapon, but he must wield it as a two-handed weapon unless he knows the Exotic Weapon Proficiency (bastard sword) feat). If a soulknife shapes his mind blade into the form of a bastard sword and wields it two-handed, he adds 1-1/2 times his Strength bonus to his damage rolls, just like when using any other two-handed weapon.
Alternatively, a soulknife can split his mind blade into two identical short swords, suitable for fighting with a weapon in each hand. (The normal penalties for fighting with two weapons apply.) However, both mind blades have an enhancement bonus 1 lower than the soulknife would otherwise create with a single mind blade.
Mind Blade Enhancement (Su): At 6th level, a soulknife gains the ability to enhance his mind blade. He can add any one of the weapon special abilities on the table below that has an enhancement bonus value of +1.
At every four levels beyond 6th (10th, 14th, and 18th), the value of the enhancement a soulknife can add to his weapon improves to +2, +3, and +4, respectively. A soulknife can choose any combination of weapon special abilities that does not exceed the total allowed by the soulknife''s level.
The weapon ability or abilities remain the same every time the soulknife materializes his mind blade (unless he decides to reassign its abilities; see below). The ability or abilities apply to any form the mind blade takes, including the use of the shape mind blade or bladewind class abilities.
Weapon Special Ability | Enhancement Bonus Value
Defending | +1
Keen | +1
Lucky* | +1
Mighty cleaving | +1
Psychokinetic* | +1
Sundering* | +1
Vicious | +1
Collision* | +2
Mindcrusher* | +2
Psychokinetic burst* | +2
Suppression* | +2
Wounding | +2
Bodyfeeder* | +3
Mindfeeder* | +3
Soulbreaker* | +3
*New special abilities
A soulknife can reassign the ability or abilities he has added to his mind blade. To do so, he must first spend 8 hours in concentration. After that period, the mind blade materializes with the new ability or abilities selected by the soulknife.
Speed of Thought: A soulknife gains Speed of Thought as a bonus feat at 6th level.
Bladewind (Su): At 9th level, a soulknife gains the ability to momentarily fragment his mind blade into numerous identical blades, each of which strikes at a nearby opponent.
As a full attack, when wielding his mind blade, a soulknife can give up his regular attacks and instead fragment his mind blade to make one melee attack at his full base attack bonus against each opponent within reach. Each fragment functions identically to the soulknife''s regular mind blade.
When using bladewind, a soulknife forfeits any bonus or extra attacks granted by other feats or abilities (such as the Cleave feat or the haste spell).
The mind blade immediately reverts to its previous form after the bladewind attack.
Greater Weapon Focus (Mind Blade): A soulknife gains Greater Weapon Focus (mind blade) as a bonus feat at 9th level.
Knife to the Soul (Su): Beginning at 13th level, when a soulknife executes a psychic strike, he can choose to substitute Intelligence, Wisdom, or Charisma damage (his choice) for extra dice of damage. For each die of extra damage he gives up, he deals 1 point of damage to the ability score he chooses. A soulknife can combine extra dice of damage and ability damage in any combination.
The soulknife decides which ability score his psychic strike damages and the division of ability damage and extra dice of damage when he imbues his mind blade with the psychic strike energy.
Multiple Throw (Ex): At 17th level and higher, a soulknife can throw a number of mind blades per round equal to the number of melee attacks he could make.','sim',NULL,NULL,'sim',NULL,NULL,'sim'),
(54,'Desvairado','Dsv','Inicial','d6',15,'6','6','12',4,'542631',1,NULL,'Psiônica','Car','Car',54,NULL,'desvairado','<PO>40|160</PO>',NULL,'Alignment: Any.
Hit Die: d6.
Class Skills
The wilder''s class skills (and the key ability for each skill) are Autohypnosis* (Wis), Balance (Dex), Bluff (Cha), Climb (Str), Concentration* (Con), Craft (Int), Escape Artist (Dex), Intimidate (Cha), Jump (Str), Knowledge (psionics)* (Int), Listen (Wis), Profession (Wis), Psicraft* (Int), Sense Motive (Wis), Spot (Wis), Swim (Str), and Tumble (Dex).
*New skill or expanded use of existing skill.
Skill Points at 1st Level: (4 + Int modifier) x4.
Skill Points at Each Additional Level: 4 + Int modifier.
Table: The Wilder
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Power Points/Day | Powers Known | Maximum Power Level Known
1st | +0 | +0 | +0 | +2 | Wild surge +1, psychic enervation | 2 | 1 | 1st
2nd | +1 | +0 | +0 | +3 | Elude touch | 6 | 2 | 1st
3rd | +2 | +1 | +1 | +3 | Wild surge +2 | 11 | 2 | 1st
4th | +3 | +1 | +1 | +4 | Surging euphoria +1 | 17 | 3 | 2nd
5th | +3 | +1 | +1 | +4 | Volatile mind (1 power point) | 25 | 3 | 2nd
6th | +4 | +2 | +2 | +5 | 35 | 4 | 3rd
7th | +5 | +2 | +2 | +5 | Wild surge +3 | 46 | 4 | 3rd
8th | +6/+1 | +2 | +2 | +6 | 58 | 5 | 4th
9th | +6/+1 | +3 | +3 | +6 | Volatile mind (2 power points) | 72 | 5 | 4th
10th | +7/+2 | +3 | +3 | +7 | 88 | 6 | 5th
11th | +8/+3 | +3 | +3 | +7 | Wild surge +4 | 106 | 6 | 5th
12th | +9/+4 | +4 | +4 | +8 | Surging euphoria +2 | 126 | 7 | 6th
13th | +9/+4 | +4 | +4 | +8 | Volatile mind (3 power points) | 147 | 7 | 6th
14th | +10/+5 | +4 | +4 | +9 | 170 | 8 | 7th
15th | +11/+6/+1 | +5 | +5 | +9 | Wild surge +5 | 195 | 8 | 7th
16th | +12/+7/+2 | +5 | +5 | +10 | 221 | 9 | 8th
17th | +12/+7/+2 | +5 | +5 | +10 | Volatile mind (4 power points) | 250 | 9 | 8th
18th | +13/+8/+3 | +6 | +6 | +11 | 280 | 10 | 9th
19th | +14/+9/+4 | +6 | +6 | +11 | Wild surge +6 | 311 | 10 | 9th
20th | +15/+10/+5 | +6 | +6 | +12 | Surging euphoria +3 | 343 | 11 | 9th
Class Features
All the following are class features of the wilder.
Weapon and Armor Proficiency: Wilders are proficient with all simple weapons, with light armor, and with shields (except tower shields).
Power Points/Day: A wilder''s ability to manifest powers is limited by the power points she has available. Her base daily allotment of power points is given on Table: The Wilder. In addition, she receives bonus power points per day if she has a high Charisma score (see Table: Ability Modifiers and Bonus Power Points). Her race may also provide bonus power points per day, as may certain feats and items.
Powers Known: A wilder begins play knowing one wilder power of your choice. At every even-numbered class level after 1st, she unlocks the knowledge of new powers.
Choose the powers known from the wilder power list. (Exception: The feats Expanded Knowledge and Epic Expanded Knowledge do allow a wilder to learn powers from the lists of other classes.) A wilder can manifest any power that has a power point cost equal to or lower than her manifester level.
The total number of powers a wilder can manifest in a day is limited only by her daily power points.
A wilder simply knows her powers; they are ingrained in her mind. She does not need to prepare them (in the way that some spellcasters prepare their spells), though she must get a good night''s sleep each day to regain all her spent power points.
The Difficulty Class for saving throws against wilder powers is 10 + the power''s level + the wilder''s Charisma modifier.
Maximum Power Level Known: A wilder begins play with the ability to learn 1st-level powers. As she attains higher levels, she may gain the ability to master more complex powers.
To learn or manifest a power, a wilder must have a Charisma score of at least 10 + the power''s level.
Wild Surge (Su): A wilder can let her passion and emotion rise to the surface in a wild surge when she manifests a power. During a wild surge, a wilder gains phenomenal psionic strength, but may harm herself by the reckless use of her power (see Psychic Enervation, below).
A wilder can choose to invoke a wild surge whenever she manifests a power. When she does so, she gains +1 to her manifester level with that manifestation of the power. The manifester level boost gives her the ability to augment her powers to a higher degree than she otherwise could; however, she pays no extra power point for this wild surge. Instead, the additional 1 power point that would normally be required to augment the power is effectively supplied by the wild surge.
Level-dependent power effects are also improved, depending on the power a wilder manifests with her wild surge.
This improvement in manifester level does not grant her any other benefits (psicrystal abilities do not advance, she does not gain higher-level class abilities, and so on).
She cannot use the Overchannel psionic feat and invoke her wild surge at the same time.
At 3rd level, a wilder can choose to boost her manifester level by two instead of one. At 7th level, she can boost her manifester level by up to three; at 11th level, by up to four; at 15th level, by up to five; and at 19th level, by up to six.
In all cases, the wild surge effectively pays the extra power point cost that is normally required to augment the power; only the unaugmented power point cost is subtracted from the wilder''s power point reserve.
Psychic Enervation (Ex): Pushing oneself by invoking a wild surge is dangerous. Immediately following each wild surge, a wilder may be overcome by the strain of her effort. The chance of suffering psychic enervation is equal to 5% per manifester level added with the wild surge.
A wilder who is overcome by psychic enervation is dazed until the end of her next turn and loses a number of power points equal to her wilder level.
Elude Touch (Ex): Starting at 2nd level, a wilder''s intuition supersedes her intellect, alerting her to danger from touch attacks (including rays). She gains a bonus to Armor Class against all touch attacks equal to her Charisma bonus; however, her touch AC can never exceed her Armor Class against normal attacks.
Surging Euphoria (Ex): Starting at 4th level, when a wilder uses her wild surge ability, she gains a +1 morale bonus on attack rolls, damage rolls, and saving throws for a number of rounds equal to the intensity of her wild surge.
If a wilder is overcome by psychic enervation following her wild surge, she does not gain the morale bonus for this use of her wild surge ability.
At 12th level, the morale bonus on a wilder''s attack rolls, damage rolls, and saving throws increases to +2. At 20th level, the bonus increases to +3.
Volatile Mind (Ex): A wilder''s temperamental mind is hard to encompass with the discipline of telepathy. When any telepathy power is manifested on a wilder of 5th level or higher, the manifester of the power must pay 1 power point more than he otherwise would have spent.
The extra cost is not a natural part of that power''s cost. It does not augment the power; it is simply a wasted power point. The wilder''s volatile mind can force the manifester of the telepathy power to exceed the normal power point limit of 1 point per manifester level. If the extra cost raises the telepathy power''s cost to more points than the manifester has remaining in his reserve, the power simply fails, and the manifester exhausts the rest of his power points.
At 9th level, the penalty assessed against telepathy powers manifested on a wilder is increased to 2 power points. At 13th level, the penalty increases to 3 power points, and at 17th level it increases to 4 power points.
As a standard action, a wilder can choose to lower this effect for 1 round.','sim',NULL,NULL,'sim',NULL,NULL,'sim'),
(55,'Cerebromante','Crb','Prestígio','d4',10,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<MCC>A2|','cerebromante',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a cerebremancer, a character must fulfill all the following criteria.
Skills: Knowledge (arcana) 6 ranks, Knowledge (psionics) 6 ranks.
Spells: Able to cast 2nd-level arcane spells.
Psionics: Able to manifest 2nd-level powers.
Class Skills
The cerebremancer''s class skills (and the key ability for each skill) are Concentration (Con), Craft (Int), Decipher Script (Int), Knowledge (arcana) Int, Knowledge (psionics) (Int), Profession (Wis), Psicraft (Int), and Spellcraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Cerebremancer
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Spells per Day/Powers Known
1st | +0 | +0 | +0 | +2 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
2nd | +1 | +0 | +0 | +3 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
3rd | +1 | +1 | +1 | +3 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
4th | +2 | +1 | +1 | +4 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
5th | +2 | +1 | +1 | +4 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
6th | +3 | +2 | +2 | +5 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
7th | +3 | +2 | +2 | +5 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
8th | +4 | +2 | +2 | +6 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
9th | +4 | +3 | +3 | +6 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
10th | +5 | +3 | +3 | +7 | +1 level of existing arcane spellcasting class/+1 level of existing manifesting class
Class Features
All the following are class features of the cerebremancer prestige class.
Weapon and Armor Proficiency: Cerebremancers gain no proficiency with any weapon or armor.
Spells per Day/Powers Known: When a new cerebremancer level is attained, the character gains new spells per day as if he had also attained a level in any one arcane spellcasting class he belonged to before he added the prestige class. He gains additional power points per day and access to new powers as if he had also gained a level in any one manifesting class he belonged to previously. He does not, however, gain any other benefit a character of either class would have gained (bonus metamagic, metapsionic, or item creation feats, psicrystal special abilities, and so on). This essentially means that he adds the level of cerebremancer to the level of whatever other arcane spellcasting class and manifesting class the character has, then determines spells per day, caster level, power points per day, powers known, and manifester level accordingly.
If a character had more than one arcane spellcasting class or more than one manifesting class before he became a cerebremancer, he must decide to which class he adds each level of cerebremancer for purpose of determining spells per day, caster level, power points per day, powers known, and manifester level.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(56,'Elocador','Elo','Prestígio','d6',15,'6','12','12',6,NULL,1,NULL,NULL,NULL,NULL,NULL,'<BBA>3|<TAL>283,311|','elocador',NULL,NULL,'Hit Die: d6.
Requirements
To qualify to become an elocater, a character must fulfill all the following criteria.
Base Attack Bonus: +3.
Skills: Concentration 8 ranks.
Feats: Mobility, Spring Attack.
Psionics: Able to manifest 1st-level powers.
Class Skills
The elocater''s class skills (and the key ability for each skill) are Autohypnosis (Wis), Balance (Dex), Climb (Str), Concentration (Con), Craft (Int), Disable Device (Int), Escape Artist (Dex), Gather Information (Cha), Hide (Dex), Jump (Str), Knowledge (local) (Int), Knowledge (psionics), Listen (Wis), Move Silently (Dex), Open Lock (Dex), Perform (Cha), Profession (Wis), Psicraft (Int), Search (Int), Sense Motive (Wis), Sleight of Hand (Dex), Spot (Wis), Swim (Str), Tumble (Dex), Use Psionic Device (Cha), and Use Rope (Dex).
Skill Points at Each Level: 6 + Int modifier.
Table: The Elocater
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Powers Known
1st | +0 | +0 | +2 | +2 | Scorn earth, Sidestep Charge | +1 level of existing manifesting class
2nd | +1 | +0 | +3 | +3 | Opportunistic strike +2 | -
3rd | +2 | +1 | +3 | +3 | Dimension step | +1 level of existing manifesting class
4th | +3 | +1 | +4 | +4 | Flanker | +1 level of existing manifesting class
5th | +3 | +1 | +4 | +4 | Opportunistic strike +4 | -
6th | +4 | +2 | +5 | +5 | Transporter | +1 level of existing manifesting class
7th | +5 | +2 | +5 | +5 | Capricious step | +1 level of existing manifesting class
8th | +6 | +2 | +6 | +6 | Opportunistic strike +6 | -
9th | +6 | +3 | +6 | +6 | Dimension spring attack | +1 level of existing manifesting class
10th | +7 | +3 | +7 | +7 | Accelerated action | +1 level of existing manifesting class
Class Features
All the following are class features of the elocater prestige class.
Weapon and Armor Proficiency: Elocaters are proficient with all simple and martial weapons and with light armor.
Powers Known: At every level indicated on the table, the character gains additional power points per day and access to new powers as if she had also gained a level in whatever manifesting class she belonged to before she added the prestige class. She does not, however, gain any other benefit a character of that class would have gained (bonus feats, metapsionic or item creation feats, psicrystal special abilities, and so on). This essentially means that she adds the level of elocater to the level of whatever manifesting class the character has, then determines power points per day, powers known, and manifester level accordingly.
If a character had more than one manifesting class before she became an elocater, she must decide to which class she adds the new level of elocater for the purpose of determining power points per day, powers known, and manifester level.
Scorn Earth (Su): At 1st level, an elocater''s feet lift from the ground. From now on, she can float a foot above the ground. Instead of walking she glides along, unconcerned with the hard earth or difficult terrain. While she remains within 1 foot of a flat surface of any solid or liquid, she can take normal actions and make normal attacks, and can move at her normal speed (she can even ''run'' at four times her normal speed). However, at distances higher than 1 foot above any surface, her speed diminishes to 10 feet per round.
While she remains within 1 foot of a surface, she can make melee and ranged attacks normally, but if she moves any higher, she incurs the penalties on melee and ranged attack rolls as if she were the subject of the psionic levitate power.
Sidestep Charge (Ex): At 1st level, an elocater gains Sidestep Charge as a bonus feat, even if she does not meet the prerequisites. If the character already has this feat, she gains no benefit.
Opportunistic Strike (Ex): Beginning at 2nd level, an elocater''s hyperawareness of spatial relations gives her an instinctive view of the battlefield, which allows her to make a cunning attack against distracted opponents. The elocater gains a +2 insight bonus on her attack roll and her damage roll (if the attack hits) for the first attack she makes against an opponent that has been dealt damage in melee by another character since the elocater''s last action. At 5th level the insight bonus increases to +4, and at 8th level the insight bonus increases to +6.
Dimension Step (Su): An elocater of 3rd level or higher can slip psionically between spaces as if using the psionic dimension door power, once per day. The elocater cannot bring any other creatures with her. Her manifester level for this effect is equal to her elocater level.
Flanker (Ex): An elocater of 4th level or higher can flank enemies from seemingly impossible angles. She can designate any adjacent square as the square from which flanking against an ally is determined (including the square where she stands, as normal). She can designate the square at the beginning of her turn or at any time during her turn. The designated square remains her effective square for flanking until she is no longer adjacent to it or until she chooses a different square (at the start of one of her turns). The character can even choose a square that is impassable or occupied.
Transporter (Ex): At 6th level, an elocater learns both psionic teleport and psionic plane shift. These powers are in addition to any powers the elocater normally learns by advancing a level.
The elocater treats these powers as if they were 3rd-level powers on her class list. This means, among other things, that manifesting these powers costs 5 power points. (If the character does not have a high enough manifester level to manifest 3rd-level powers the character cannot manifest these powers until she has attained the required manifester level.)
Capricious Step (Ex): At 7th level, an elocater can take an extra 5-foot step in any round when she doesn''t perform any other movement (except for the first 5-foot step). Like the first, the second 5-foot step does not provoke attacks of opportunity. The character can take the extra 5-foot step immediately after taking the first, or wait until the end of her other actions for the round. In all other ways, the rules for taking a 5-foot step apply.
Dimension Spring Attack (Su): An elocater of 9th level or higher can use her dimension step ability in conjunction with her Spring Attack feat once per day. This ability can be used only against opponents within 60 feet to which the elocater has line of sight. She can dimension step up to the target, use Spring Attack, and then use dimension step to return to her starting point. (When she uses this ability, the total distance she can travel before and after the attack is not limited by her speed.) The use of this ability counts as her use of the dimension step ability on that day (and this ability is not available during a day when she has already used dimension step).
Accelerated Action (Su): When she attains 10th level, an elocater can accelerate herself and thereby take more actions than normal. An elocater can accelerate herself for a total of 5 rounds per day. She can choose to parcel out her accelerated actions in 1-round increments. (This effect is not cumulative with similar effects that provide additional actions, such as schism or a haste spell-and in fact an elocater can''t take an accelerated action if affected by these or similar effects.)
If she makes a full attack while accelerated, an elocater can make one extra attack with any weapon she is holding. The attack is made using her full base attack bonus, plus any modifiers appropriate to the situation. If the elocater uses her accelerated action to move, she gains an enhancement bonus to her speed of +30 feet. The elocater can use her accelerated action to manifest a power, as long as she has not already manifested a power in the current round and the one she wants to manifest has a manifesting time of 1 standard action or shorter. While accelerated, she gains a +2 dodge bonus on attack rolls and Reflex saves and a +2 dodge bonus to Armor Class. Any condition that makes her lose her Dexterity bonus to Armor Class (if any) also makes her lose these dodge bonuses.','sim','sim',NULL,'sim',NULL,NULL,NULL),
(57,'Punho Psiônico','PPs','Prestígio','d6',15,'6','12','12',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<BBA>4|<TAL>424|','punho psionico',NULL,NULL,'Hit Die: d6.
Requirements
To qualify to become a Psionic Fist, a character must fulfill all the following criteria.
Base Attack Bonus: +4.
Skill: Concentration 9 ranks.
Feat: Wild Talent.
Special: Still mind class feature.
Class Skills
The Psionic Fist''s class skills (and the key ability for each skill) are Autohypnosis (Wis), Concentration (Con), Craft (Int), Escape Artist (Dex), Hide (Dex), Jump (Str), Knowledge (psionics) (Int), Knowledge (religion) (Int), Listen (Wis), Move Silently (Dex), Psicraft (Int), Sense Motive (Wis), Spot (Wis), Tumble (Dex).
Skill Points at Each Level: 4 + Int modifier.
Table: The Psionic Fist
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Points/Day | Powers Known | Level Known
1st | +0 | +0 | +2 | +2 | Monk abilities | 1 | 1 | 1st
2nd | +1 | +0 | +3 | +3 | - | 3 | 2 | 1st
3rd | +2 | +1 | +3 | +3 | - | 6 | 3 | 2nd
4th | +3 | +1 | +4 | +4 | - | 10 | 4 | 2nd
5th | +3 | +1 | +4 | +4 | Bonus psionic feat | 15 | 5 | 3rd
6th | +4 | +2 | +5 | +5 | - | 23 | 6 | 3rd
7th | +5 | +2 | +5 | +5 | - | 31 | 7 | 4th
8th | +6 | +2 | +6 | +6 | - | 43 | 8 | 4th
9th | +6 | +3 | +6 | +6 | - | 55 | 9 | 5th
10th | +7 | +3 | +7 | +7 | Bonus psionic feat | 71 | 10 | 5th
Class Features
All the following are class features of the Psionic Fist prestige class.
Weapon and Armor Proficiency: Psionic Fists gain no proficiency with any weapon or armor.
Monk Abilities: A Psionic Fist''s class levels stack with his monk levels for the purpose of determining his unarmed damage and bonuses to Armor Class and unarmored speed. His class levels do not apply to other monk abilities such as flurry of blows, slow fall, and so on.
Power Points/Day: A Psionic Fist can manifest powers. His ability to manifest powers is limited by the power points he has available. His base daily allotment of power points is given on Table: The Psionic Fist. In addition, he receives bonus power points per day if he has a high Wisdom score (see Table: Ability Modifiers and Bonus Power Points). His race may also provide bonus power points per day, as may certain feats and items. If a Psionic Fist has power points from a different class, those points are pooled together and usable to manifest powers from either class. Bonus power points from having a high ability score can be gained only for the character''s highest psionic class.
Powers Known: A Psionic Fist chooses his powers from the psychic warrior power list. At 1st level, a Psionic Fist knows one psychic warrior power of your choice. Each time he attains a new level, he learns one new power. A Psionic Fist can manifest any power that has a power point cost equal to or lower than his manifester level. The total number of powers a Psionic Fist can manifest per day is limited only by his daily power points.
A Psionic Fist simply knows his powers; they are ingrained in his mind. He does not need to prepare them (in the way that some spellcasters pre pare their spells), though he must get a good night''s sleep each day to regain all his spent power points.
The Difficulty Class for saving throws against Psionic Fist powers is 10 + the power''s level + the Psionic Fist''s Wisdom modifier.
Maximum Power Level Known: A Psionic Fist gains the ability to learn one 1st-level power when he takes his first level in the prestige class. As he attains each new odd-numbered level, a Psionic Fist gains the ability to master more complex powers.
To learn or manifest a power, a Psionic Fist must have a Wisdom score of at least 10 + the power''s level.
Bonus Psionic Feat: At 5th and 10th level, a Psionic Fist can take any psionic feat as a bonus feat. He must still meet the prerequisites for the feat.
Multiclass Note: A monk who becomes a Psionic Fist may continue advancing as a monk.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(58,'Exterminador','Ext','Prestígio','d8',20,'6','6','12',4,NULL,1,NULL,NULL,NULL,NULL,NULL,'<BBA>4|<TAL>316|','exterminador',NULL,NULL,'Hit Die: d8.
Requirements
To qualify to become a slayer, a character must fulfill all the following criteria.
Base Attack Bonus: +4.
Skill: Knowledge (dungeoneering) 4 ranks.
Feat: Track.
Psionics: Must have a power point reserve of at least 1 power point.
Class Skills
The slayer''s class skills (and the key ability for each skill) are Bluff (Cha), Concentration (Con), Knowledge (dungeoneering) (Int), Listen (Wis), Psicraft (Int), Sense Motive (Wis), Spot (Wis), and Survival (Wis).
Skill Points at Each Level: 4 + Int modifier.
Table: The Slayer
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Powers Known
1st | +1 | +0 | +0 | +2 | Favored enemy +2, enemy sense | -
2nd | +2 | +0 | +0 | +3 | Brain nausea | +1 level of existing manifesting class
3rd | +3 | +1 | +1 | +3 | Lucid buffer | +1 level of existing manifesting class
4th | +4 | +1 | +1 | +4 | Favored enemy +4 | +1 level of existing manifesting class
5th | +5 | +1 | +1 | +4 | - | +1 level of existing manifesting class
6th | +6 | +2 | +2 | +5 | Cerebral blind | +1 level of existing manifesting class
7th | +7 | +2 | +2 | +5 | Favored enemy +6 | +1 level of existing manifesting class
8th | +8 | +2 | +2 | +6 | Breach power resistance | +1 level of existing manifesting class
9th | +9 | +3 | +3 | +6 | Cerebral immunity | +1 level of existing manifesting class
10th | +10 | +3 | +3 | +7 | Blast feedback, favored enemy +8 | +1 level of existing manifesting class
Class Features
All the following are class features of the slayer prestige class.
Weapon and Armor Proficiency: Slayers are proficient with all simple and martial weapons and with all types of armor.
Powers Known: Beginning at 2nd level, a slayer gains additional power points per day and access to new powers as if she had also gained a level in whatever manifesting class she belonged to before she added the prestige class. She does not, however, gain any other benefit a character of that class would have gained (bonus feats, metapsionic or item creation feats, psicrystal special abilities, and so on). This essentially means that she adds the level of slayer to the level of whatever manifesting class the character has, then determines power points per day, powers known, and manifester level accordingly.
If a character had more than one manifesting class before she became a slayer, she must decide to which class she adds the new level of slayer for the purpose of determining power points per day, powers known, and manifester level.
If the character did not belong to a manifesting class before taking this prestige class, she does not gain manifesting levels.
Favored Enemy (Ex): When she enters the class, a slayer formally declares a type of psionic creature as the enemy she detests above all others. Due to her extensive study of her foes and training in the proper techniques for combating them, she gains a +2 bonus on Bluff, Listen, Sense Motive, Spot, and Survival checks when using these skills against her favored enemy.
Likewise, she gets a +2 bonus on weapon damage rolls against creatures of this kind. At 4th level the bonuses increase to +4, at 7th level to +6, and at 10th level to +8.
Enemy Sense (Su): A slayer can sense the presence of her favored enemy within 60 feet of herself, even if they are hidden by darkness or walls, but she cannot discern their exact location.
Brain Nausea (Su): At 2nd level, a slayer gains a constant defensive ability somewhat similar to the aversion power. Any creature that attempts to eat the slayer''s brain must succeed on a Will save (DC 15 + slayer''s class level) or become disinclined to do so for 24 hours thereafter. A creature that fails this save may take any action it desires except extracting the slayer''s brain (but does not realize it is being so affected). This ability is active even if the slayer is unconscious, stunned, or otherwise helpless.
Lucid Buffer (Ex): At 3rd level, a slayer becomes especially skilled at resisting mental attacks. She gains a +4 competence bonus on saving throws against all compulsions and mind-affecting effects. This ability is active even if the slayer is unconscious, stunned, or otherwise helpless.
Cerebral Blind (Su): After reaching 6th level, a slayer is protected from all devices, powers, and spells that reveal location. This ability protects against information gathering by clairsentience powers or effects that reveal location.
The ability even foils bend reality, limited wish, miracle, reality revision, and wish when they are used to gain information about the slayer''s location (however, metafaculty can pierce this protective barrier). In the case of remote viewing or scrying that scans an area a slayer is in, the effect works, but the slayer simply isn''t detected. remote viewing or scrying attempts that are targeted specifically at a slayer do not work. This ability is active as long as the slayer is psionically focused.
Breach Power Resistance (Su): A slayer of 8th level or higher can enhance her weapon with psionic might. Each successful melee attack (or ranged attack if the target is within 30 feet) she makes with her weapon against a creature with power resistance temporarily reduces its power resistance by 1. Unless the creature is slain, its lost power resistance returns all at once 12 hours later. This ability is active as long as the slayer is psionically focused.
Cerebral Immunity (Su): On reaching 9th level, a slayer gains protection from all devices, powers, and spells that influence the mind. This ability shields her against almost all mind-affecting powers and effects (though the slayer can selectively allow powers or spells to affect her). The ability even foils bend reality, limited wish, miracle, reality revision, and wish when they are used to mentally influence a slayer. This ability is active as long as the slayer is psionically focused.
Blast Feedback (Su): At 10th level, if a slayer makes her saving throw when attacked with mind blast, the mind blast rebounds upon the attacker. Only the original attacker is targeted in the rebound effect. If the original attacker fails a Will saving throw (DC equal to that of the original attack), the attacker is affected normally by the mind blast.','sim','sim',NULL,'sim','sim','sim',NULL),
(59,'Metamente','Mtm','Prestígio','d4',10,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TAL>395|','metamente',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a metamind, a character must fulfill all the following criteria.
Skills: Knowledge (psionics) 8 ranks, Psicraft 4 ranks.
Feat: Psicrystal Affinity.
Psionics: Manifester level 4th.
Class Skills
The metamind''s class skills are Autohypnosis (Wis), Concentration* (Con), Craft (any) (Int), Knowledge (psionics), and Psicraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Metamind
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Powers Known
1st | +0 | +0 | +0 | +2 | Free manifesting 1st, 3/day | -
2nd | +1 | +0 | +0 | +3 | Cognizance psicrystal 5 points | +1 level of existing manifesting class
3rd | +1 | +1 | +1 | +3 | Free manifesting 2nd, 3/day | -
4th | +2 | +1 | +1 | +4 | Cognizance psicrystal 7 points | +1 level of existing manifesting class
5th | +2 | +1 | +1 | +4 | Free manifesting 3rd, 1/day | -
6th | +3 | +2 | +2 | +5 | Cognizance psicrystal 9 points | +1 level of existing manifesting class
7th | +3 | +2 | +2 | +5 | Free manifesting 4th, 1/day | -
8th | +4 | +2 | +2 | +6 | Cognizance psicrystal 11 points | +1 level of existing manifesting class
9th | +4 | +3 | +3 | +6 | Free manifesting 5th, 1/day | -
10th | +5 | +3 | +3 | +7 | Font of power | +1 level of existing manifesting class
Class Features
All the following are class features of the metamind prestige class.
Weapon and Armor Proficiency: Metaminds gain no proficiency with any weapon or armor.
Powers Known: At every even-numbered level, a metamind gains additional power points per day and access to new powers as if he had also gained a level in whatever manifesting class he belonged to before he added the prestige class. He does not, however, gain any other benefit a character of that class would have gained (bonus feats, metapsionic or item creation feats, and so on). This essentially means that he adds the level of metamind to the level of whatever manifesting class the character has, then determines power points per day, powers known, and manifester level accordingly.
If a character had more than one manifesting class before he became a metamind, he must decide to which class he adds the new level of metamind for the purpose of determining power points per day, powers known, and manifester level.
Free Manifesting (Ps): At 1st level, a metamind can manifest any 1st-level power he knows for free (without spending power points) three times per day.
At higher levels, a metamind gains the ability to freely manifest additional higher-level powers: three 2nd-level powers per day at 3rd level; one 3rd-level power per day at 5th level; one 4th-level power per day at 7th level; and one 5th-level power per day at 9th level.
This benefit applies only to the power point cost of an unaugmented power. Points spent to augment a power and an experience point cost (if any) must be paid as normal.
Cognizance Psicrystal (Ex): At 2nd level, a metamind masters the trick of storing excess power points in a psicrystal. The psicrystal is now treated as a cognizance crystal capable of storing 5 power points, in addition to its psicrystal abilities. At every even-numbered level, a metamind becomes able to store an additional 2 power points in his psicrystal, to a maximum of 11 points at 8th level.
Font of Power (Ps): A 10th-level metamind can act as a living cognizance crystal, producing seemingly endless power points once per day, for up to 1 minute. His eyes shine like tiny stars, and faint illumination seems to beam out of his mouth and the end of each of his fingers. While so empowered, he can manifest any of his powers without drawing from his power point reserve. He finds the power points he needs welling up within his own body.
If a metamind using this ability enters a metaconcert, his power point reserve is accessed normally for the purpose of his contributing to the pool.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(60,'Psion Desencarnado','PsD','Prestígio','d4',10,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TAL>399|','psion desencarnado',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a psion uncarnate, a character must fulfill all the following criteria.
Skills: Knowledge (psionics) 8 ranks, Psicraft 8 ranks.
Feat: Psionic Body.
Psionics: Able to manifest 3rd-level powers.
Special: Must have had some instruction by another psion uncarnate.
Class Skills
The psion uncarnate''s class skills are Autohypnosis (Wis), Bluff (Cha), Concentration (Con), Craft (any) (Int), Disguise (Cha), Knowledge (the planes) (Int), Knowledge (psionics) (Int), Psicraft (Int), and Sense Motive (Wis).
Skill Points at Each Level: 2 + Int modifier.
Table: The Psion Uncarnate
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Powers Known
1st | +0 | +0 | +0 | +2 | Incorporeal touch 1d6, uncarnate armor | -
2nd | +1 | +0 | +0 | +3 | Shed body 1/day | +1 level of existing manifesting class
3rd | +1 | +1 | +1 | +3 | Assume equipment | +1 level of existing manifesting class
4th | +2 | +1 | +1 | +4 | Assume likeness | -
5th | +2 | +1 | +1 | +4 | Incorporeal touch 2d6 | +1 level of existing manifesting class
6th | +3 | +2 | +2 | +5 | Shed body 2/day | +1 level of existing manifesting class
7th | +3 | +2 | +2 | +5 | Telekinetic force | -
8th | +4 | +2 | +2 | +6 | Uncarnate bridge | +1 level of existing manifesting class
9th | +4 | +3 | +3 | +6 | Incorporeal touch 3d6 | +1 level of existing manifesting class
10th | +5 | +3 | +3 | +7 | Uncarnate | -
Class Features
All the following are class features of the psion uncarnate prestige class.
Weapon and Armor Proficiency: Psion uncarnates gain no proficiency with any weapon or armor.
Powers Known: At every level indicated on Table: The Psion Uncarnate, a psion uncarnate gains additional power points per day and access to new powers as if he had also gained a level in whatever manifesting class he belonged to before he added the prestige class. He does not, however, gain any other benefit a character of that class would have gained (bonus feats, metapsionic or item creation feats, psicrystal special abilities, and so on). This essentially means that he adds the level of psion uncarnate to the level of whatever manifesting class the character has, then determines power points per day, powers known, and manifester level accordingly.
If a character had more than one manifesting class before he became a psion uncarnate, he must decide to which class he adds the new level of psion uncarnate for the purpose of determining power points per day, powers known, and manifester level.
Incorporeal Touch (Su): Beginning at 1st level, a psion uncarnate can make up to three melee touch attacks per day that each deal 1d6 points of damage if they hit. The character''s Strength modifier is not applied to this attack, but it is effective against incorporeal creatures (and against corporeal creatures while the psion uncarnate is incorporeal) The character''s hand and arm seem to become slightly translucent when he makes these attacks. A miss still counts as a use of the ability.
While uncarnate (see below), a psion uncarnate can make melee touch attacks at will that do not count against his uses of this ability.
For every four levels higher than 1st the psion uncarnate attains, the damage on these attacks increases by 1d6 points.
Uncarnate Armor (Su): A psion uncarnate wearing armor (or using inertial armor or a similar effect) gets his armor bonus to AC even when he becomes incorporeal (see Shed Body, below). However, unlike other incorporeal creatures, a psion uncarnate does not gain a deflection bonus to Armor Class from his Charisma modifier. This ability works even if the armor being worn becomes incorporeal (such as through the use of the assume equipment ability described below).
Shed Body (Su): Starting at 2nd level, a psion uncarnate can become incorporeal (or ''uncarnate'') once per day as a standard action. The character can remain uncarnate for up to 1 minute. During this time, the character''s body fades into an immaterial form that retains the character''s basic likeness. While uncarnate, the character gains the incorporeal subtype (see below). He gains a fly speed equal to his land speed (perfect maneuverability). His material armor remains in place and continues to provide its armor bonus to AC (see Uncarnate Armor, above). His material weapons also remain corporeal. Losing his physical form allows the character to more easily access his mental abilities, and he gains a +1 bonus on all save DCs for powers he manifests while uncarnate.
He can use equipment normally, deriving benefits from items that enhance his capabilities; however, all his equipment remains material even when the character is uncarnate (but see the assume equipment ability, described below).
Often, a psion uncarnate appears almost like a ghost wearing items of the material world. This doesn''t make his equipment more susceptible to attack (the normal rules for attended objects apply), but it does make it impossible for the character to enter or pass through solid objects while wearing solid equipment. If he drops his material equipment, he can pass through solid objects at will as described below.
At 6th level and higher, a psion uncarnate can shed his body twice per day for up to 1 minute each time.
Incorporeal Subtype: An incorporeal psion uncarnate has no physical body. He can be harmed only by other incorporeal creatures, magic weapons or creatures that strike as magic weapons, and spells, spell-like abilities, or supernatural abilities. He is immune to all nonmagical attack forms. Even when hit by spells or magic weapons, he has a 50% chance to ignore any damage from a corporeal source (except for positive energy, negative energy, force effects, or attacks made with ghost touch weapons).
An incorporeal psion uncarnate has no natural armor bonus-and, unlike other incorporeal creatures, does not gain a deflection bonus from his Charisma modifier. An incorporeal psion uncarnate can enter or pass through solid objects (subject to the restrictions described in the shed body and assume equipment abilities), but must remain adjacent to the object''s exterior, and so cannot pass entirely through an object whose space is larger than his own. He can sense the presence of creatures or objects within a square adjacent to his current location, but enemies have total concealment (50% miss chance) from an incorporeal psion uncarnate that is inside an object. To see farther from the object he is in and attack normally, the incorporeal psion uncarnate must emerge. An incorporeal psion uncarnate inside an object has total cover, but when he attacks a creature outside the object he only has cover, so a creature outside with a readied action could strike at him as he attacks. An incorporeal psion uncarnate cannot pass through a force effect.
An incorporeal psion uncarnate''s attacks pass through (ignore) natural armor, armor, and shields, although deflection bonuses and force effects work normally against him. He can pass through and operate in water as easily as he does in air. An incorporeal psion uncarnate cannot fall or take falling damage. He cannot make trip or grapple attacks, nor can he be tripped or grappled. In fact, he cannot take any physical action that would move or manipulate an opponent or its equipment, nor is he subject to such actions.
Incorporeal creatures have no weight and do not set off traps that are triggered by weight. An incorporeal creature moves silently and cannot be heard with Listen checks if it doesn''t wish to be. It has no Strength score, so its Dexterity modifier applies to both its melee attack rolls and its ranged attack rolls. Nonvisual senses, such as scent and blindsight, are either ineffective or only partly effective with regard to incorporeal creatures. Incorporeal creatures have an innate sense of direction and can move at full speed even when they cannot see.
Assume Equipment (Su): Beginning at 3rd level, a psion uncarnate can designate a number of pieces of his worn equipment (including armor and weapons) equal to his psion uncarnate level to become incorporeal when he uses his shed body ability. This has no effect on the equipment''s function, but now when the psion uncarnate is incorporeal, he can enter or pass through solid objects while wearing nothing other than the designated equipment. Once designated, the equipment automatically changes to incorporeal when the character sheds his body, and it returns to corporeality when the character does. The character can change his designations as he desires.
Assume Likeness (Su): At 4th level and higher, while incorporeal, a psion uncarnate can assume the likeness of any Small, Medium, or Large creature as a standard action that does not provoke attacks of opportunity. The character''s abilities do not change, but he appears to be the creature that he assumes the likeness of, allowing him the ability to effectively disguise himself and bluff those who might wonder at his true nature. Each physical interaction with a creature requires a successful Bluff check (opposed by the creature''s Sense Motive check) to convince the creature of the psion uncarnate''s new appearance. The psion uncarnate must not do anything to give away his true (incorporeal) nature in order for the bluff to be successful; for instance, if he accepts an item from another creature only to have it fall through his immaterial hands, the Bluff check automatically fails. However, a Bluff check would be allowed if the psion uncarnate uses his telekinetic force ability (see below) to hold the received item.
When using his assume likeness ability, a psion uncarnate has an additional +10 circumstance bonus on Disguise checks. If he can read an opponent''s mind, he gets a further +4 circumstance bonus on Bluff and Disguise checks.
Telekinetic Force (Su): Beginning at 7th level, while incorporeal, a psion uncarnate can use a telekinetic force effect as a standard action that does not provoke attacks of opportunity. The save DC is equal to 14 + the psion uncarnate''s key ability modifier (either Int, Wis, or Cha). The character''s manifester level is the manifester level of the effect.
Even while corporeal, a psion uncarnate can use this ability, but only three times per day (uses while he is uncarnate do not count against this use limit).
Uncarnate Bridge (Su): At 8th level, as a creature of almost pure mind, a psion uncarnate becomes more closely attuned to the minds of other creatures. He gains the ability to transport himself via the minds of living creatures. Once per day as a standard action while incorporeal, he can seamlessly enter any living creature with an Intelligence score and pass to another living creature with an Intelligence score that is within line of sight of the first creature.
The psion uncarnate must be in a space adjacent to the entry creature before transporting, and he appears in a space adjacent to the destination creature after transporting. The entry and destination creatures need not be familiar to the character. A psion uncarnate cannot use himself as the entry or destination creature. Neither creature need be a willing participant.
When exiting the destination creature, the psion uncarnate chooses an adjacent square in which to appear. Entering and leaving a creature is painless, unless the psion uncarnate wishes otherwise (see below). In most cases, though, the destination creature finds being the endpoint of a mental bridge surprising and quite unsettling.
If he desires, a psion uncarnate can destructively exit the destination creature. If the creature fails a Will save (DC 15 + psion uncarnate''s key ability modifier), the exiting psion uncarnate tunes his mental form to destructively interfere with the target''s mind. He bursts forth explosively from the creature''s body, dealing it 10d6 points of damage.
Uncarnate (Ex): At 10th level, a psion uncarnate becomes a being of pure psionic consciousness. This ability is similar to shed body, except the character is permanently incorporeal (and gains that subtype). If the character desires, he can become corporeal once per day for up to 1 minute, but he spends the rest of his time as an entity of mind untethered by the physical world.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(61,'Piromante Cinético','PiC','Prestígio','d8',15,'12','12','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TEN>30|','piromante cinetico',NULL,NULL,'Hit Die: d8.
Requirements
To qualify to become a pyrokineticist, a character must fulfill all the following criteria.
Alignment: Any chaotic.
Skills: Concentration 8 ranks, Craft (alchemy) 1 rank, Knowledge (psionics) 2 ranks.
Psionics: Must have a power point reserve of at least 1 power point.
Special: Must have set fire to a structure of any size just to watch it burn.
Class Skills
The pyrokineticist''s class skills (and the key ability for each skill) are Climb (Str), Concentration (Con), Craft (any) (Int), Intimidate (Cha), Jump (Str), and Psicraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The Pyrokineticist
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special
1st | +0 | +2 | +2 | +0 | Fire lash
2nd | +1 | +3 | +3 | +0 | Fire adaptation, hand afire
3rd | +2 | +3 | +3 | +1 | Bolt of fire
4th | +3 | +4 | +4 | +1 | Weapon afire
5th | +3 | +4 | +4 | +1 | Nimbus
6th | +4 | +5 | +5 | +2 | Firewalk
7th | +5 | +5 | +5 | +2 | Fear no fire
8th | +6 | +6 | +6 | +2 | Greater weapon afire
9th | +6 | +6 | +6 | +3 | Heat death
10th | +7 | +7 | +7 | +3 | Conflagration
Class Features
All the following are class features of the pyrokineticist prestige class.
Weapon and Armor Proficiency: Pyrokineticists gain no proficiency with any weapon or armor.
Fire Lash (Ps): A pyrokineticist gains the ability to fashion a 15-foot-long whip of fire from unstable ectoplasm as a move-equivalent action. She takes no damage from a fire lash she creates, and if she releases her hold, it immediately dissipates. The lash deals 1d8 points of fire damage to a target within 15 feet on a successful ranged touch attack. A pyro can take Weapon Focus and Weapon Specialization (if she otherwise meets the prerequisites) in conjunction with the fire lash, as well as any feats that apply to the use of a standard whip. The whip remains in existence as long as the pyrokineticist holds it.
Fire Adaptation (Ex): At 2nd level, a pyrokineticist becomes resistant to fire, gaining a +4 bonus on all saving throws against fire and heat spells and effects. In addition, she gains fire resistance 10.
Hand Afire (Ps): A pyrokineticist of 2nd level or higher can activate this ability as a move-equivalent action. Flames engulf one of the pyrokineticist''s hands (but do her no harm). Her unarmed attacks with that hand are treated as armed. Such attacks deal an extra 2d6 points of fire damage.
Bolt of Fire (Ps): Starting at 3rd level, as a standard action, a pyrokineticist can launch a bolt of psionically manifested fire at any target in line of sight within 60 feet. This effect is treated as a ranged touch attack and deals 1d6 points of fire damage for each class level the pyro has.
Weapon Afire (Ps): At 4th level and higher, a pyrokineticist can activate this ability as a move-equivalent action. Flames that harm neither her nor the weapon engulf one weapon she holds (which can be a projectile such as a stone, bullet, arrow, or bolt). The weapon deals an extra 2d6 points of fire damage on a successful hit. The weapon retains this effect for as long as the pyrokineticist wields it.
Nimbus (Ps): Beginning at 5th level, a pyrokineticist can activate this ability as a move-equivalent action. Flames that harm neither the pyrokineticist nor her equipment engulf her entire body. While she is aflame, the character''s Charisma score increases by 4, she can make a melee touch attack for 2d6 points of fire damage, and she gains damage reduction 5/magic. If she is struck in melee, the attacker takes 2d6 points of fire damage. This ability lasts for up to 1 minute per pyrokineticist level and is usable once per day.
Firewalk (Su): Beginning at 6th level, as a free action a pyrokineticist can expend her psionic focus (see the Concentration skill description) to literally walk on air. She moves at her normal speed in all directions, including vertically, but cannot move more than double her speed in a round. A firewalking pyro leaves footprints of flame in the air that disperse in 2 rounds, but her tread does not deal damage. She must pay 1 power point per round spent traveling in this fashion.
Fear No Fire (Ex): At 7th level, a pyrokineticist becomes highly resistant to fire, gaining a +8 bonus on all saving throws against fire and heat spells and effects and also gaining fire resistance 20.
Greater Weapon Afire (Ps): At 8th level, when a pyrokineticist activates her hand afire ability or her weapon afire ability, her unarmed attack or weapon deals an extra 4d6 points of fire damage instead of 2d6. Touch attacks made while she uses the nimbus ability likewise deal 4d6 points of damage instead of 2d6.
Heat Death (Ps): A pyrokineticist who reaches 9th level can expend her psionic focus and take a full attack action to raise the internal temperature of one living creature within 30 feet to lethal levels. The target must succeed on a Fortitude saving throw (DC 14 + pyro''s Cha modifier) or die horrifically as its blood (or other internal fluid) boils. Even on a successful save, the target takes 4d8 points of fire damage from the heat.
Conflagration (Ps): At 10th level, a pyrokineticist gains the ability to create a massive burst of raging flames around herself, burning everything in the area. Once per day, as a standard action, she can use this ability to deal 15d6 points of fire damage in a 30-foot-radius burst emanating from herself. Any creature or object caught in the burst can make a Reflex saving throw (DC 15 + pyro''s Cha modifier) for half damage. Anyone failing the Reflex save against the Conflagration must also make a Fortitude saving throw (same DC) or die due to extreme shock from the intense heat.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(62,'Pastor de Servos','PdS','Prestígio','d4',10,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TAL>380|','pastor de servos',NULL,NULL,'Hit Die: d4.
Requirements
To qualify to become a thrallherd, a character must fulfill all the following criteria.
Skills: Diplomacy 4 ranks, Knowledge (psionics) 8 ranks.
Feat: Inquisitor.
Psionics: Manifester level 5th and able to manifest mindlink.
Class Skills
The thrallherd''s class skills are Autohypnosis (Wis), Bluff (Cha), Concentration (Con), Craft (any) (Int), Diplomacy (Cha), Knowledge (psionics), Psicraft (Int), and Sense Motive (Wis).
Skill Points at Each Level: 2 + Int modifier.
Table: The Thrallherd
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Powers Known
1st | +0 | +0 | +0 | +2 | Thrallherd | -
2nd | +1 | +0 | +0 | +3 | - | +1 level of existing manifesting class
3rd | +1 | +1 | +1 | +3 | Psionic charm | +1 level of existing manifesting class
4th | +2 | +1 | +1 | +4 | - | +1 level of existing manifesting class
5th | +2 | +1 | +1 | +4 | Psionic dominate | +1 level of existing manifesting class
6th | +3 | +2 | +2 | +5 | - | +1 level of existing manifesting class
7th | +3 | +2 | +2 | +5 | Greater dominate | +1 level of existing manifesting class
8th | +4 | +2 | +2 | +6 | - | +1 level of existing manifesting class
9th | +4 | +3 | +3 | +6 | Superior dominate | +1 level of existing manifesting class
10th | +5 | +3 | +3 | +7 | Twofold master | -
Class Features
All the following are class features of the thrallherd prestige class.
Weapon and Armor Proficiency: Thrallherds gain no proficiency with any weapon or armor.
Powers Known: At every level from 2nd through 9th, a thrallherd gains additional power points per day and access to new powers as if she had also gained a level in whatever manifesting class she belonged to before she added the prestige class. She does not, however, gain any other benefit a character of that class would have gained (bonus feats, metapsionic or item creation feats, psicrystal special abilities, and so on). This essentially means that she adds the level of thrallherd to the level of whatever manifesting class the character has, then determines power points per day, powers known, and manifester level accordingly.
If a character had more than one manifesting class before she became a thrallherd, she must decide to which class she adds the new level of thrallherd for the purpose of determining power points per day, powers known, and manifester level.
Thrallherd (Ex): A thrallherd who has just entered the class sends out a subtle psychic call for servants, and that call is answered. Essentially, the character gains something akin to the Leadership feat, but with some important differences.
Those who answer a thrallherd''s call are not referred to as cohorts and followers, but rather as thralls and believers, respectively. They do not appear because they admire the character and want to serve her, but because a hidden psychic resonance connects the thrallherd and her servants.
As with the Leadership feat, a thrallherd has a Leadership score that determines the highest-level thrall and believers she can attract. A thrallherd''s Leadership score is equal to her character level + her Cha modifier + her thrallherd level. (Note that her thrallherd level is counted twice.) This score is not affected by any of the modifiers mentioned in the Leadership feat.
As with the Leadership feat, the called thrall''s level is limited, even if the character''s Leadership score would indicate a higher-level thrall. Unlike with the Leadership feat, the level limit of a thrall is equal to the character''s total level minus 1 (not level minus 2, as is true for cohorts).
A thrallherd cannot take the Leadership feat; if the character already has it, the feat is lost and replaced by this ability; those who were previously cohorts and followers go their separate ways, and those who are more mentally pliable show up later to take up roles as thralls and believers. A thrallherd''s first thrall and believers arrive within 24 hours of her entry into this class; likewise, lost thralls and believers are replaced within 24 hours.
Use the following table instead of the one with the Leadership feat to determine the level of a thrallherd''s thrall and the number of believers of various levels a thrallherd can attract.
Leadership Score | Thrall Level | - Number of Believers by Level -
1st | 2nd | 3rd | 4th | 5th | 6th
1 or lower | - | - | - | - | - | - | -
2 | 1st | - | - | - | - | - | -
3 | 2nd | - | - | - | - | - | -
4 | 3rd | - | - | - | - | - | -
5 | 3rd | - | - | - | - | - | -
6 | 4th | - | - | - | - | - | -
7 | 5th | - | - | - | - | - | -
8 | 5th | - | - | - | - | - | -
9 | 6th | - | - | - | - | - | -
10 | 7th | 5 | - | - | - | - | -
11 | 7th | 6 | - | - | - | - | -
12 | 8th | 8 | - | - | - | - | -
13 | 9th | 10 | 1 | - | - | - | -
14 | 10th | 15 | 1 | - | - | - | -
15 | 10th | 20 | 2 | 1 | - | - | -
16 | 11th | 25 | 2 | 1 | - | - | -
17 | 12th | 30 | 3 | 1 | 1 | - | -
18 | 12th | 35 | 3 | 1 | 1 | - | -
19 | 13th | 40 | 4 | 2 | 1 | 1 | -
20 | 14th | 50 | 5 | 3 | 2 | 1 | -
21 | 15th | 60 | 6 | 3 | 2 | 1 | 1
22 | 15th | 75 | 7 | 4 | 2 | 2 | 1
23 | 16th | 90 | 9 | 5 | 3 | 2 | 1
24 | 17th | 110 | 11 | 6 | 3 | 2 | 1
25 or higher | 17th | 135 | 13 | 7 | 4 | 2 | 2
Psionic Charm (Ex): At 3rd level, a thrallherd adds psionic charm to her powers known (if she doesn''t already know it). Once per day, she can manifest psionic charm at a reduced power point cost. The cost of psionic charm is reduced by the thrallherd''s level, to a minimum of 1 power point. The effect of this power is still restricted by the thrallherd''s manifester level.
Psionic Dominate (Ex): At 5th level, a thrallherd adds psionic dominate to her powers known (if she doesn''t already know it) Once per day, she can manifest psionic dominate at a reduced power point cost. The cost of psionic dominate is reduced by the thrallherd''s level, to a minimum of 1 power point. The effect of this power is still restricted by the thrallherd''s manifester level.
Greater Dominate (Ex): At 7th level and higher, a thrallherd does not have to pay 2 additional power points when she augments psionic dominate to affect animals, fey, giants, magical beasts, and monstrous humanoids. This reduced point cost does not increase the save DC of the power as if she had spent the additional power points.
Superior Dominate (Ex): At 9th level, a thrallherd does not have to pay 4 additional power points when she augments psionic dominate to affect aberrations, dragons, elementals, and outsiders (in addition to the creature types mentioned in the greater dominate ability). This reduced point cost does not increase the save DC of the power as if she had spent the additional power points.
Twofold Master (Ex): At 10th level, a thrallherd can add a second thrall to her herd. This second thrall''s maximum level is equal to the thrallherd''s level minus 2, even if her Leadership score would indicate a higher-level thrall.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(63,'Mente de Guerra','MdG','Prestígio','d10',20,'12','12','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,'<TEN>50|<BBA>3|','mente de guerra',NULL,NULL,'Hit Die: d10.
Requirements
To qualify to become a war mind, a character must fulfill all the following criteria.
Alignment: Any nonchaotic.
Base Attack Bonus: +3.
Skills: Knowledge (history) 2 ranks, Knowledge (psionics) 8 ranks.
Psionics: Must have a power point reserve of at least 1 power point.
Special: Must have had some instruction by another war mind.
Class Skills
The war mind''s class skills (and the key ability for each skill) are Auto hypnosis (Wis), Concentration (Con), Intimidate (Cha), Knowledge (history) (Int), Knowledge (psionics) (Int), and Psicraft (Int).
Skill Points at Each Level: 2 + Int modifier.
Table: The War Mind
Level | Base Attack Bonus | Fort Save | Ref Save | Will Save | Special | Power Points/Day | Powers Known | Maximum Power Level Known
1st | +1 | +2 | +2 | +0 | Chain of personal superiority +2 | 2 | 1 | 1st
2nd | +2 | +3 | +3 | +0 | Chain of defensive posture +2 | 5 | 2 | 1st
3rd | +3 | +3 | +3 | +1 | Enduring body (DR 1/-) | 9 | 2 | 1st
4th | +4 | +4 | +4 | +1 | - | 14 | 3 | 2nd
5th | +5 | +4 | +4 | +1 | Sweeping strike | 20 | 3 | 2nd
6th | +6 | +5 | +5 | +2 | Enduring body (DR 2/-) | 28 | 4 | 3rd
7th | +7 | +5 | +5 | +2 | Chain of personal superiority +4 | 37 | 4 | 3rd
8th | +8 | +6 | +6 | +2 | Chain of defensive posture +4 | 47 | 5 | 4th
9th | +9 | +6 | +6 | +3 | Enduring body (DR 3/-) | 58 | 5 | 4th
10th | +10 | +7 | +7 | +3 | Chain of overwhelming force | 70 | 6 | 5th
Class Features
All the following are class features of the war mind prestige class.
Weapon and Armor Proficiency: War minds gain no proficiency with any weapon or armor.
Power Points/Day: A war mind can manifest powers. His ability to manifest powers is limited by the power points he has available. His base daily allotment of power points is given on Table: The War Mind. In addition, he receives bonus power points per day if he has a high Wisdom score. His race may also provide bonus power points per day, as may certain feats and items. If a war mind has power points from a different class, those points are pooled together and usable to manifest powers from either class. Bonus power points from having a high ability score can be gained only for the character''s highest psionic class.
Powers Known: A war mind chooses his powers from the psychic warrior power list. At 1st level, a war mind knows one psychic warrior power of your choice. At every even-numbered level higher than 1st, he learns one new power. A war mind can manifest any power that has a power point cost equal to or lower than his manifester level. The total number of powers a war mind can manifest per day is limited only by his daily power points.
A war mind simply knows his powers; they are ingrained in his mind. He does not need to prepare them (in the way that some spellcasters prepare their spells), though he must get a good night''s sleep each day to regain all his spent power points.
The Difficulty Class for saving throws against war mind powers is 10 + the power''s level + the war mind''s Wisdom modifier.
Maximum Power Level Known: A war mind gains the ability to learn one 1st-level power when he takes his first level in the prestige class. As he attains each even-numbered level beyond 2nd, a war mind gains the ability to master more complex powers.
To learn or manifest a power, a war mind must have a Wisdom score of at least 10 + the power''s level.
Chain of Personal Superiority (Ex): At 1st level, a war mind learns the first principle of warfare for the individual combatant: the ability to both deal punishment and take it. Calling upon inner reserves of knowledge and dedication, a war mind can provide himself with a +2 insight bonus to Strength and Constitution for up to 1 minute. A war mind can use this power three times per day. Activating this power is a free action. At 7th level, the insight bonus to Strength and Constitution improves to +4.
Chain of Defensive Posture (Ex): At 2nd level, a war mind learns the second principle of warfare for the individual combatant: the ability to avoid the enemy''s counterattacks if that enemy is not immediately overwhelmed. Calling upon inner reserves of knowledge and dedication, a war mind can provide himself with a +2 insight bonus to Armor Class for up to 1 minute. A war mind can use this power three times per day. Activating this power is a free action. At 8th level, the insight bonus to Armor Class improves to +4.
Enduring Body (Ex): At 3rd level, a war mind learns the third principle of warfare for the individual combatant: to unleash in oneself the spirit of the enduring body. The spirit of the ideal body transforms a war mind, granting him damage reduction 1/-. At 6th level, his damage reduction improves to 2/-. At 9th level, his damage reduction improves to 3/-.
Sweeping Strike (Ex): At 5th level, a war mind gains the ability to make great, sweeping swings with a melee weapon. On each melee attack a war mind makes, he can choose squares he threatens that are adjacent to each other, and his attacks apply to creatures in those two squares equally. A war mind can use this ability on any attack, even an attack of opportunity or a cleave attempt.
A war mind cannot use this ability if he has moved more than 10 feet since the end of his last turn. If a war mind drops one or both of his foes with a sweeping strike, he can attempt a cleave normally; however, he makes only one cleave attempt per sweeping strike, even if he drops more than one foe.
Chain of Overwhelming Force (Su): At 10th level, a war mind learns the fourth principle of warfare for the individual combatant: to discover the underlying violence of the world and deliver it in a perfectly executed attack.
The war mind taps into this underlying energy and apply it to a single attack, dealing an extra 10d6 points of damage. A war mind can use this power once per day. Activating this power is a free action. If the attack misses, the power is wasted.',NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(64,'Aberração (Raça)','Abe','Raça','d8',15,'6','6','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'aberracao (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(65,'Animal (Raça)','Ani','Raça','d8',15,'12','12','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'animal (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(66,'Besta Mágica (Raça)','Bes','Raça','d10',20,'12','12','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'besta magica (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(67,'Constructo (Raça)','Con','Raça','d10',15,'6','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'constructo (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(68,'Dragão (Raça)','Dra','Raça','d12',20,'12','12','12',6,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'dragao (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(69,'Elemental (Raça)','Ele','Raça','d8',15,'6','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'elemental (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(70,'Extra-Planar (Raça)','Ext','Raça','d8',20,'12','12','12',8,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'extra-planar (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(71,'Fada (Raça)','Fad','Raça','d6',10,'6','12','12',6,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'fada (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(72,'Gigante (Raça)','Gig','Raça','d8',15,'12','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'gigante (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(73,'Humanóide (Raça)','Hum','Raça','d8',15,'6','12','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'humanoide (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(74,'Humanóide Monstruoso (Raça)','Hum','Raça','d8',20,'6','12','12',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'humanoide monstruoso (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(75,'Inseto (Raça)','Ins','Raça','d8',15,'12','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'inseto (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(76,'Limo (Raça)','Lim','Raça','d10',15,'6','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'limo (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(77,'Morto-Vivo (Raça)','Mor','Raça','d12',10,'6','6','12',4,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'morto-vivo (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(78,'Planta (Raça)','Pla','Raça','d8',15,'12','6','6',2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,'planta (raca)',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO classe_arm (ID,ID_CLA,ID_ARM) VALUES
(1,2,65),
(2,2,69),
(3,2,72),
(4,2,75),
(5,2,95),
(6,2,102),
(7,4,41),
(8,4,45),
(9,4,46),
(10,4,49),
(11,4,51),
(12,4,52),
(13,4,56),
(14,4,58),
(15,4,76),
(16,7,65),
(17,7,69),
(18,7,75),
(19,7,95),
(20,7,109),
(21,8,41),
(22,8,46),
(23,8,51),
(24,8,53),
(25,8,55),
(26,9,41),
(27,9,46),
(28,9,51),
(29,9,53),
(30,9,55),
(31,9,57),
(32,9,58),
(33,9,62),
(34,9,96),
(35,9,97),
(36,9,98),
(37,9,99),
(38,9,115),
(39,38,53),
(40,38,55),
(41,38,56),
(42,38,65),
(43,38,69),
(44,38,75),
(45,49,46),
(46,49,48),
(47,49,51),
(48,49,53),
(49,49,55),
(50,49,56),
(51,49,65),
(52,49,69),
(53,49,75),
(54,51,41),
(55,51,46),
(56,51,49),
(57,51,51),
(58,51,53),
(59,51,55);
INSERT INTO classe_niv (ID,ID_CLA,NIVEL,MD0,MC0,MD1,MC1,MD2,MC2,MD3,MC3,MD4,MC4,MD5,MC5,MD6,MC6,MD7,MC7,MD8,MC8,MD9,MC9,CA,PODER,NCA) VALUES
(1,12,1,3,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(2,12,2,3,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(3,12,3,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(4,12,4,3,NULL,2,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(5,12,5,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(6,12,6,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(7,12,7,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(8,12,8,3,NULL,3,NULL,2,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(9,12,9,3,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(10,12,10,3,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(11,12,11,3,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(12,12,12,3,NULL,3,NULL,3,NULL,2,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(13,12,13,3,NULL,3,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(14,12,14,3,NULL,3,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(15,12,15,3,NULL,3,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(16,12,16,3,NULL,3,NULL,3,NULL,3,NULL,2,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(17,12,17,3,NULL,3,NULL,3,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(18,12,18,3,NULL,3,NULL,3,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(19,12,19,3,NULL,3,NULL,3,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(20,12,20,3,NULL,3,NULL,3,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(21,19,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(22,19,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(23,19,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(24,19,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(25,19,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(26,19,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(27,19,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(28,19,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(29,19,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(30,19,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(31,35,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(32,35,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(33,35,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(34,35,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(35,35,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(36,35,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(37,35,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(38,35,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(39,35,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(40,35,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(41,35,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(42,35,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(43,35,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(44,35,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(45,35,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(46,35,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(47,35,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(48,35,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(49,35,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(50,35,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(51,36,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(52,36,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(53,36,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(54,36,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(55,36,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(56,36,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(57,36,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(58,36,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(59,36,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(60,36,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(61,36,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(62,36,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(63,36,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(64,36,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(65,36,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(66,36,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(67,36,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(68,36,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(69,36,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(70,36,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(71,37,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(72,37,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(73,37,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(74,37,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(75,37,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(76,13,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(77,13,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(78,13,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(79,13,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(80,13,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(81,13,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(82,13,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(83,13,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(84,13,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(85,13,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(86,13,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(87,13,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(88,13,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(89,13,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(90,13,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(91,13,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(92,13,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(93,13,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(94,13,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(95,13,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(96,38,1,NULL,NULL,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(97,38,2,NULL,NULL,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(98,38,3,NULL,NULL,2,3,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(99,38,4,NULL,NULL,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(100,38,5,NULL,NULL,3,4,2,3,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(101,38,6,NULL,NULL,3,4,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(102,38,7,NULL,NULL,3,4,3,4,2,3,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(103,38,8,NULL,NULL,3,4,3,4,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(104,38,9,NULL,NULL,3,4,3,4,3,4,2,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(105,38,10,NULL,NULL,3,4,3,4,3,4,3,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(106,38,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(107,38,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(108,38,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(109,38,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(110,38,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(111,38,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(112,38,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(113,38,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(114,38,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(115,38,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(116,1,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(117,1,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(118,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(119,1,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(120,1,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(121,1,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(122,1,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(123,1,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(124,1,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(125,1,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(126,1,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(127,1,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(128,1,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(129,1,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(130,1,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(131,1,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(132,1,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(133,1,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(134,1,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(135,1,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(136,1,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(137,1,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(138,1,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(139,1,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(140,1,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(141,1,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(142,1,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(143,1,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(144,1,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(145,1,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(146,2,1,2,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(147,2,2,3,5,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(148,2,3,3,6,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(149,2,4,3,6,2,3,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(150,2,5,3,6,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(151,2,6,3,6,3,4,2,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(152,2,7,3,6,3,4,2,4,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(153,2,8,3,6,3,4,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(154,2,9,3,6,3,4,3,4,2,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(155,2,10,3,6,3,4,3,4,2,4,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(156,2,11,3,6,3,4,3,4,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(157,2,12,3,6,3,4,3,4,3,4,2,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(158,2,13,3,6,3,4,3,4,3,4,2,4,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(159,2,14,4,6,3,4,3,4,3,4,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(160,2,15,4,6,4,4,3,4,3,4,3,4,2,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(161,2,16,4,6,4,5,4,4,3,4,3,4,2,4,0,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(162,2,17,4,6,4,5,4,5,4,4,3,4,3,4,1,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(163,2,18,4,6,4,5,4,5,4,5,4,4,3,4,2,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(164,2,19,4,6,4,5,4,5,4,5,4,5,4,4,3,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(165,2,20,4,6,4,5,4,5,4,5,4,5,4,5,4,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(166,2,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(167,2,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(168,2,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(169,2,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(170,2,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(171,2,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(172,2,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(173,2,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(174,2,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(175,2,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(176,40,1,NULL,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(177,40,2,NULL,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(178,40,3,NULL,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(179,40,4,NULL,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(180,40,5,NULL,NULL,1,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(181,40,6,NULL,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(182,40,7,NULL,NULL,2,NULL,1,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(183,40,8,NULL,NULL,2,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(184,40,9,NULL,NULL,2,NULL,2,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(185,40,10,NULL,NULL,2,NULL,2,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(186,40,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(187,40,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(188,40,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(189,40,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(190,40,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(191,40,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(192,40,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(193,40,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(194,40,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(195,40,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(196,55,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(197,55,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(198,55,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(199,55,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(200,55,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1);
INSERT INTO classe_niv (ID,ID_CLA,NIVEL,MD0,MC0,MD1,MC1,MD2,MC2,MD3,MC3,MD4,MC4,MD5,MC5,MD6,MC6,MD7,MC7,MD8,MC8,MD9,MC9,CA,PODER,NCA) VALUES
(201,55,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(202,55,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(203,55,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(204,55,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(205,55,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(206,3,1,3,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(207,3,2,4,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(208,3,3,4,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(209,3,4,5,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(210,3,5,5,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(211,3,6,5,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(212,3,7,6,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(213,3,8,6,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(214,3,9,6,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(215,3,10,6,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(216,3,11,6,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(217,3,12,6,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(218,3,13,6,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(219,3,14,6,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(220,3,15,6,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL),
(221,3,16,6,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL),
(222,3,17,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL),
(223,3,18,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL),
(224,3,19,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,NULL,NULL,NULL),
(225,3,20,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,4,NULL,4,NULL,NULL,NULL,NULL),
(226,3,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(227,3,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(228,3,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(229,3,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(230,3,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(231,3,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(232,3,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(233,3,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(234,3,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(235,3,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(236,14,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(237,14,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(238,14,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(239,14,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(240,14,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(241,14,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(242,14,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(243,14,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(244,14,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(245,14,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(246,14,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(247,14,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(248,14,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(249,14,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(250,14,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(251,14,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(252,14,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(253,14,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(254,14,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(255,14,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(256,20,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(257,20,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(258,20,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(259,20,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(260,20,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(261,20,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(262,20,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(263,20,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(264,20,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(265,20,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(266,23,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(267,23,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(268,23,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(269,23,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(270,23,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(271,23,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(272,23,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(273,23,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(274,23,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(275,23,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(276,41,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(277,41,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(278,41,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(279,41,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(280,41,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(281,41,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(282,41,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(283,41,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(284,41,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(285,41,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(286,41,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(287,41,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(288,41,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(289,41,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(290,41,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(291,41,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(292,41,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(293,41,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(294,41,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(295,41,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(296,4,1,3,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(297,4,2,4,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(298,4,3,4,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(299,4,4,5,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(300,4,5,5,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(301,4,6,5,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(302,4,7,6,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(303,4,8,6,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(304,4,9,6,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(305,4,10,6,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(306,4,11,6,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(307,4,12,6,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(308,4,13,6,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(309,4,14,6,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(310,4,15,6,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL),
(311,4,16,6,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL),
(312,4,17,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL),
(313,4,18,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL),
(314,4,19,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,3,NULL,3,NULL,NULL,NULL,NULL),
(315,4,20,6,NULL,5,NULL,5,NULL,5,NULL,5,NULL,5,NULL,4,NULL,4,NULL,4,NULL,4,NULL,NULL,NULL,NULL),
(316,4,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(317,4,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(318,4,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(319,4,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(320,4,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(321,4,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(322,4,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(323,4,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(324,4,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(325,4,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(326,42,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(327,42,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(328,42,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(329,42,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(330,42,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(331,42,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(332,42,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(333,42,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(334,42,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(335,42,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(336,42,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(337,42,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(338,42,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(339,42,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(340,42,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(341,42,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(342,42,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(343,42,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(344,42,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(345,42,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(346,43,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(347,43,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(348,43,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(349,43,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(350,43,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(351,43,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(352,43,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(353,43,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(354,43,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(355,43,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,4,NULL,NULL),
(356,43,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(357,43,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(358,43,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(359,43,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(360,43,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(361,43,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(362,43,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(363,43,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(364,43,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(365,43,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(366,44,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(367,44,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(368,44,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(369,44,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(370,44,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(371,44,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(372,44,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(373,44,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(374,44,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(375,44,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(376,44,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(377,44,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(378,44,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(379,44,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(380,44,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(381,44,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(382,44,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(383,44,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(384,44,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(385,44,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(386,56,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(387,56,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(388,56,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(389,56,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(390,56,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(391,56,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(392,56,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(393,56,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(394,56,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(395,56,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(396,25,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(397,25,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(398,25,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(399,25,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(400,25,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO classe_niv (ID,ID_CLA,NIVEL,MD0,MC0,MD1,MC1,MD2,MC2,MD3,MC3,MD4,MC4,MD5,MC5,MD6,MC6,MD7,MC7,MD8,MC8,MD9,MC9,CA,PODER,NCA) VALUES
(401,25,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(402,25,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(403,25,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(404,25,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(405,25,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(406,15,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(407,15,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(408,15,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(409,15,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(410,15,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(411,15,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(412,15,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(413,15,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(414,15,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(415,15,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(416,15,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(417,15,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(418,15,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(419,15,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(420,15,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(421,15,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(422,15,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(423,15,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(424,15,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(425,15,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(426,6,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(427,6,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(428,6,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(429,6,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(430,6,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(431,6,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(432,6,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(433,6,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(434,6,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(435,6,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(436,6,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(437,6,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(438,6,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(439,6,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(440,6,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(441,6,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(442,6,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(443,6,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(444,6,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(445,6,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(446,6,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(447,6,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(448,6,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(449,6,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(450,6,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(451,6,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(452,6,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(453,6,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(454,6,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(455,6,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(456,26,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(457,26,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(458,26,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(459,26,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(460,26,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(461,26,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(462,26,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(463,26,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(464,26,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(465,26,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(466,45,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(467,45,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(468,45,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(469,45,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(470,45,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(471,28,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(472,28,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(473,28,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(474,28,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(475,28,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(476,28,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(477,28,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(478,28,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(479,28,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(480,28,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(481,46,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(482,46,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(483,46,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(484,46,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(485,46,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(486,46,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(487,46,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(488,46,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(489,46,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(490,46,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(491,46,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(492,46,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(493,46,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(494,46,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(495,46,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(496,46,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(497,46,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(498,46,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(499,46,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(500,46,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(501,29,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(502,29,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(503,29,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(504,29,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(505,29,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(506,29,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(507,29,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(508,29,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(509,29,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(510,29,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(511,47,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(512,47,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(513,47,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(514,47,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(515,47,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(516,47,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(517,47,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(518,47,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(519,47,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(520,47,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(521,47,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(522,47,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(523,47,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(524,47,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(525,47,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(526,47,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(527,47,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(528,47,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(529,47,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(530,47,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(531,59,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(532,59,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(533,59,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(534,59,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(535,59,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(536,59,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(537,59,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(538,59,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(539,59,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(540,59,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(541,9,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0,NULL,NULL),
(542,9,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0,NULL,NULL),
(543,9,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0,NULL,NULL),
(544,9,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0,NULL,NULL),
(545,9,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(546,9,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(547,9,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(548,9,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(549,9,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL,NULL),
(550,9,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(551,9,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(552,9,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(553,9,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(554,9,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL,NULL),
(555,9,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(556,9,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(557,9,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(558,9,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(559,9,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL,NULL),
(560,9,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,4,NULL,NULL),
(561,9,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,4,NULL,NULL),
(562,9,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,4,NULL,NULL),
(563,9,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,4,NULL,NULL),
(564,9,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,4,NULL,NULL),
(565,9,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,5,NULL,NULL),
(566,9,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,5,NULL,NULL),
(567,9,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,5,NULL,NULL),
(568,9,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,5,NULL,NULL),
(569,9,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,5,NULL,NULL),
(570,9,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,6,NULL,NULL),
(571,48,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(572,48,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(573,48,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(574,48,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(575,48,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(576,48,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(577,48,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(578,48,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(579,48,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(580,48,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(581,48,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(582,48,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(583,48,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(584,48,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(585,48,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(586,48,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(587,48,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(588,48,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(589,48,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(590,48,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(591,10,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(592,10,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(593,10,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(594,10,4,NULL,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(595,10,5,NULL,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(596,10,6,NULL,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(597,10,7,NULL,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(598,10,8,NULL,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(599,10,9,NULL,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(600,10,10,NULL,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO classe_niv (ID,ID_CLA,NIVEL,MD0,MC0,MD1,MC1,MD2,MC2,MD3,MC3,MD4,MC4,MD5,MC5,MD6,MC6,MD7,MC7,MD8,MC8,MD9,MC9,CA,PODER,NCA) VALUES
(601,10,11,NULL,NULL,1,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(602,10,12,NULL,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(603,10,13,NULL,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(604,10,14,NULL,NULL,2,NULL,1,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(605,10,15,NULL,NULL,2,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(606,10,16,NULL,NULL,2,NULL,2,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(607,10,17,NULL,NULL,2,NULL,2,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(608,10,18,NULL,NULL,3,NULL,2,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(609,10,19,NULL,NULL,3,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(610,10,20,NULL,NULL,3,NULL,3,NULL,3,NULL,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(611,10,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(612,10,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(613,10,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(614,10,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(615,10,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(616,10,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(617,10,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(618,10,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(619,10,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(620,10,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(621,32,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(622,32,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(623,32,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(624,32,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(625,32,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(626,32,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(627,32,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(628,32,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(629,32,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(630,32,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(631,51,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL),
(632,51,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,6,NULL),
(633,51,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,11,NULL),
(634,51,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,17,NULL),
(635,51,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,25,NULL),
(636,51,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,35,NULL),
(637,51,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,46,NULL),
(638,51,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,58,NULL),
(639,51,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,72,NULL),
(640,51,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,88,NULL),
(641,51,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,106,NULL),
(642,51,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,126,NULL),
(643,51,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,147,NULL),
(644,51,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,170,NULL),
(645,51,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,195,NULL),
(646,51,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,221,NULL),
(647,51,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,250,NULL),
(648,51,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,280,NULL),
(649,51,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,311,NULL),
(650,51,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,343,NULL),
(651,51,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(652,51,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(653,51,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(654,51,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(655,51,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(656,51,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(657,51,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(658,51,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(659,51,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(660,51,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(661,60,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(662,60,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(663,60,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(664,60,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(665,60,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(666,60,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(667,60,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(668,60,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(669,60,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(670,60,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(671,57,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL),
(672,57,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL),
(673,57,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,6,NULL),
(674,57,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,10,NULL),
(675,57,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,15,NULL),
(676,57,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,23,NULL),
(677,57,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,31,NULL),
(678,57,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,43,NULL),
(679,57,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,55,NULL),
(680,57,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,71,NULL),
(681,52,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0,NULL),
(682,52,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,NULL),
(683,52,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,3,NULL),
(684,52,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,5,NULL),
(685,52,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,7,NULL),
(686,52,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,11,NULL),
(687,52,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,15,NULL),
(688,52,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,19,NULL),
(689,52,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,23,NULL),
(690,52,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,27,NULL),
(691,52,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,35,NULL),
(692,52,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,43,NULL),
(693,52,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,51,NULL),
(694,52,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,59,NULL),
(695,52,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,67,NULL),
(696,52,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,79,NULL),
(697,52,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,91,NULL),
(698,52,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,103,NULL),
(699,52,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,115,NULL),
(700,52,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,127,NULL),
(701,52,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(702,52,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(703,52,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(704,52,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(705,52,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(706,52,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(707,52,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(708,52,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(709,52,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(710,52,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(711,61,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(712,61,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(713,61,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(714,61,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(715,61,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(716,61,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(717,61,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(718,61,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(719,61,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(720,61,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(721,11,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(722,11,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(723,11,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(724,11,4,NULL,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(725,11,5,NULL,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(726,11,6,NULL,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(727,11,7,NULL,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(728,11,8,NULL,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(729,11,9,NULL,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(730,11,10,NULL,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(731,11,11,NULL,NULL,1,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(732,11,12,NULL,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(733,11,13,NULL,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(734,11,14,NULL,NULL,2,NULL,1,NULL,1,NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(735,11,15,NULL,NULL,2,NULL,1,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(736,11,16,NULL,NULL,2,NULL,2,NULL,1,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(737,11,17,NULL,NULL,2,NULL,2,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(738,11,18,NULL,NULL,3,NULL,2,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(739,11,19,NULL,NULL,3,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(740,11,20,NULL,NULL,3,NULL,3,NULL,3,NULL,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(741,11,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(742,11,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(743,11,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(744,11,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(745,11,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(746,11,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(747,11,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(748,11,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(749,11,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(750,11,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(751,7,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(752,7,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(753,7,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(754,7,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(755,7,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(756,7,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(757,7,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(758,7,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(759,7,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(760,7,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(761,7,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(762,7,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(763,7,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(764,7,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(765,7,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(766,7,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(767,7,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(768,7,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(769,7,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(770,7,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(771,7,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(772,7,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(773,7,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(774,7,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(775,7,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(776,7,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(777,7,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(778,7,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(779,7,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(780,7,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(781,49,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(782,49,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(783,49,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(784,49,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(785,49,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(786,49,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(787,49,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(788,49,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(789,49,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(790,49,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(791,49,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(792,49,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(793,49,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(794,49,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(795,49,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(796,49,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(797,49,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(798,49,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(799,49,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(800,49,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO classe_niv (ID,ID_CLA,NIVEL,MD0,MC0,MD1,MC1,MD2,MC2,MD3,MC3,MD4,MC4,MD5,MC5,MD6,MC6,MD7,MC7,MD8,MC8,MD9,MC9,CA,PODER,NCA) VALUES
(801,58,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(802,58,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(803,58,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(804,58,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(805,58,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(806,58,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(807,58,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(808,58,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(809,58,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(810,58,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(811,5,1,5,4,3,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(812,5,2,6,5,4,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(813,5,3,6,5,5,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(814,5,4,6,6,6,3,3,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(815,5,5,6,6,6,4,4,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(816,5,6,6,7,6,4,5,2,3,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(817,5,7,6,7,6,5,6,3,4,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(818,5,8,6,8,6,5,6,3,5,2,3,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(819,5,9,6,8,6,5,6,4,6,3,4,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(820,5,10,6,9,6,5,6,4,6,3,5,2,3,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(821,5,11,6,9,6,5,6,5,6,4,6,3,4,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(822,5,12,6,9,6,5,6,5,6,4,6,3,5,2,3,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(823,5,13,6,9,6,5,6,5,6,4,6,4,6,3,4,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(824,5,14,6,9,6,5,6,5,6,4,6,4,6,3,5,2,3,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(825,5,15,6,9,6,5,6,5,6,4,6,4,6,4,6,3,4,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(826,5,16,6,9,6,5,6,5,6,4,6,4,6,4,6,3,5,2,3,1,NULL,NULL,NULL,NULL,NULL),
(827,5,17,6,9,6,5,6,5,6,4,6,4,6,4,6,3,6,3,4,2,NULL,NULL,NULL,NULL,NULL),
(828,5,18,6,9,6,5,6,5,6,4,6,4,6,4,6,3,6,3,5,2,3,1,NULL,NULL,NULL),
(829,5,19,6,9,6,5,6,5,6,4,6,4,6,4,6,3,6,3,6,3,4,2,NULL,NULL,NULL),
(830,5,20,6,9,6,5,6,5,6,4,6,4,6,4,6,3,6,3,6,3,6,3,NULL,NULL,NULL),
(831,5,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(832,5,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(833,5,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(834,5,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(835,5,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(836,5,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(837,5,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(838,5,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(839,5,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(840,5,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(841,53,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(842,53,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(843,53,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(844,53,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(845,53,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(846,53,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(847,53,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(848,53,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(849,53,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(850,53,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(851,53,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(852,53,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(853,53,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(854,53,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(855,53,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(856,53,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(857,53,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(858,53,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(859,53,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(860,53,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(861,53,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(862,53,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(863,53,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(864,53,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(865,53,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(866,53,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(867,53,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(868,53,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(869,53,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(870,53,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(871,50,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(872,50,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(873,50,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(874,50,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(875,50,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(876,62,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(877,62,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(878,62,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(879,62,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(880,62,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(881,62,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(882,62,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(883,62,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(884,62,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1),
(885,62,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(886,33,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(887,33,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(888,33,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(889,33,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(890,33,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(891,33,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(892,33,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(893,33,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(894,33,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(895,33,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(896,63,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL),
(897,63,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,5,NULL),
(898,63,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,9,NULL),
(899,63,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,14,NULL),
(900,63,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,20,NULL),
(901,63,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,28,NULL),
(902,63,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,37,NULL),
(903,63,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,47,NULL),
(904,63,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,58,NULL),
(905,63,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,70,NULL),
(906,18,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(907,18,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(908,18,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(909,18,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(910,18,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(911,18,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(912,18,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(913,18,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(914,18,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(915,18,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(916,18,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(917,18,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(918,18,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(919,18,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(920,18,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(921,18,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(922,18,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(923,18,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(924,18,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(925,18,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(926,54,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,NULL),
(927,54,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,6,NULL),
(928,54,3,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,11,NULL),
(929,54,4,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,17,NULL),
(930,54,5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,25,NULL),
(931,54,6,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,35,NULL),
(932,54,7,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,46,NULL),
(933,54,8,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,58,NULL),
(934,54,9,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,72,NULL),
(935,54,10,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,88,NULL),
(936,54,11,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,106,NULL),
(937,54,12,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,126,NULL),
(938,54,13,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,147,NULL),
(939,54,14,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,170,NULL),
(940,54,15,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,195,NULL),
(941,54,16,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,221,NULL),
(942,54,17,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,250,NULL),
(943,54,18,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,280,NULL),
(944,54,19,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,311,NULL),
(945,54,20,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,343,NULL),
(946,54,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(947,54,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(948,54,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(949,54,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(950,54,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(951,54,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(952,54,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(953,54,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(954,54,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(955,54,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(956,8,1,3,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(957,8,2,4,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(958,8,3,4,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(959,8,4,4,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(960,8,5,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(961,8,6,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(962,8,7,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(963,8,8,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(964,8,9,4,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(965,8,10,4,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(966,8,11,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(967,8,12,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(968,8,13,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(969,8,14,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(970,8,15,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL,NULL,NULL),
(971,8,16,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL),
(972,8,17,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,2,NULL,1,NULL,NULL,NULL,NULL),
(973,8,18,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,3,NULL,2,NULL,NULL,NULL,NULL),
(974,8,19,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,3,NULL,3,NULL,NULL,NULL,NULL),
(975,8,20,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,4,NULL,NULL,NULL,NULL),
(976,8,21,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(977,8,22,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(978,8,23,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(979,8,24,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(980,8,25,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(981,8,26,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(982,8,27,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(983,8,28,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(984,8,29,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(985,8,30,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO classe_niv_tal (ID,ID_CLA,NIVEL,ID_TAL,TAL_DIA,TAL_DESC,TAL_BONUS) VALUES
(1,1,1,426,NULL,'Movimento Rápido',NULL),
(2,1,1,427,NULL,'Analfabetismo',NULL),
(3,1,1,428,'1','Fúria $/dia',1),
(4,1,2,429,NULL,'Esquiva Sobrenatural',NULL),
(5,1,3,430,NULL,'Sentir Armadilhas +$',1),
(6,1,4,428,'2','Fúria $/dia',2),
(7,1,5,431,NULL,'Esquiva Sobrenatural Aprimorada',NULL),
(8,1,6,430,NULL,'Sentir Armadilhas +$',2),
(9,1,7,432,NULL,'Redução de Dano $',1),
(10,1,8,428,'3','Fúria $/dia',3),
(11,1,9,430,NULL,'Sentir Armadilhas +$',3),
(12,1,10,432,NULL,'Redução de Dano $',2),
(13,1,11,433,NULL,'Fúria Maior',NULL),
(14,1,12,428,'4','Fúria $/dia',4),
(15,1,12,430,NULL,'Sentir Armadilhas +$',4),
(16,1,13,432,NULL,'Redução de Dano $',3),
(17,1,14,434,NULL,'Vontade Inabalável',NULL),
(18,1,15,430,NULL,'Sentir Armadilhas +$',5),
(19,1,16,432,NULL,'Redução de Dano $',4),
(20,1,16,428,'5','Fúria $/dia',5),
(21,1,17,435,NULL,'Fúria Incansável',NULL),
(22,1,18,430,NULL,'Sentir Armadilhas +$',6),
(23,1,19,432,NULL,'Redução de Dano $',5),
(24,1,20,436,NULL,'Fúria Poderosa',NULL),
(25,1,20,428,'6','Fúria $/dia',6),
(26,2,1,437,NULL,'Música de Bardo',NULL),
(27,2,1,438,NULL,'Conhecimento de Bardo',NULL),
(28,2,1,439,NULL,'Contramúsica',NULL),
(29,2,1,440,NULL,'Fascinar',NULL),
(30,2,1,441,NULL,'Inspirar Coragem +$',1),
(31,2,3,445,NULL,'Inspirar Competência',NULL),
(32,2,6,446,NULL,'Sugestão',NULL),
(33,2,8,441,NULL,'Inspirar Coragem +$',2),
(34,2,9,448,NULL,'Inspirar Grandeza',NULL),
(35,2,12,449,NULL,'Canção da Liberdade',NULL),
(36,2,14,441,NULL,'Inspirar Coragem +$',3),
(37,2,15,450,NULL,'Inspirar Heroísmo',NULL),
(38,2,18,453,NULL,'Sugestão em Massa',NULL),
(39,2,20,441,NULL,'Inspirar Coragem +$',4),
(40,3,1,19,NULL,'Expulsar ou Fascinar Mortos-Vivos',NULL),
(41,4,1,454,NULL,'Companheiro Animal',NULL),
(42,4,1,455,NULL,'Sentido da Natureza',NULL),
(43,4,1,20,NULL,'Empatia Selvagem',NULL),
(44,4,2,457,NULL,'Caminho da Floresta',NULL),
(45,4,3,458,NULL,'Rastro Invisível',NULL),
(46,4,4,459,NULL,'Resistir à Tentação da Natureza',NULL),
(47,4,5,1,'1','Forma Selvagem $/dia',1),
(48,4,6,1,'2','Forma Selvagem $/dia',2),
(49,4,7,1,'3','Forma Selvagem $/dia',3),
(50,4,8,1,NULL,'Forma Selvagem',NULL),
(51,4,9,460,NULL,'Imunidade a Venenos',NULL),
(52,4,10,1,'4','Forma Selvagem $/dia',4),
(53,4,11,1,NULL,'Forma Selvagem',NULL),
(54,4,12,1,NULL,'Forma Selvagem',NULL),
(55,4,13,461,NULL,'Mil Faces',NULL),
(56,4,14,1,'5','Forma Selvagem $/dia',5),
(57,4,15,463,NULL,'Corpo Atemporal',NULL),
(58,4,15,1,NULL,'Forma Selvagem',NULL),
(59,4,16,1,'1','Forma Selvagem $/dia',1),
(60,4,18,1,'6','Forma Selvagem $/dia',6),
(61,4,20,1,'3','Forma Selvagem $/dia',3),
(62,5,1,464,NULL,'Invocar Familiar',NULL),
(63,6,1,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(64,6,2,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(65,6,4,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(66,6,6,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(67,6,8,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(68,6,10,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(69,6,12,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(70,6,14,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(71,6,16,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(72,6,18,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(73,6,20,2277,NULL,'Talento Adicional de Guerreiro',NULL),
(74,7,1,465,NULL,'Ataque Furtivo +$d6',1),
(75,7,1,466,NULL,'Encontrar Armadilhas',NULL),
(76,7,2,72,NULL,'Evasão',NULL),
(77,7,3,465,NULL,'Ataque Furtivo +$d6',2),
(78,7,3,430,NULL,'Sentir Armadilhas +$',1),
(79,7,4,429,NULL,'Esquiva Sobrenatural',NULL),
(80,7,5,465,NULL,'Ataque Furtivo +$d6',3),
(81,7,6,430,NULL,'Sentir Armadilhas +$',2),
(82,7,7,465,NULL,'Ataque Furtivo +$d6',4),
(83,7,8,431,NULL,'Esquiva Sobrenatural Aprimorada',NULL),
(84,7,9,465,NULL,'Ataque Furtivo +$d6',5),
(85,7,9,430,NULL,'Sentir Armadilhas +$',3),
(86,7,10,467,NULL,'Habilidade Especial',NULL),
(87,7,11,465,NULL,'Ataque Furtivo +$d6',6),
(88,7,12,430,NULL,'Sentir Armadilhas +$',4),
(89,7,13,465,NULL,'Ataque Furtivo +$d6',7),
(90,7,13,467,NULL,'Habilidade Especial',NULL),
(91,7,15,465,NULL,'Ataque Furtivo +$d6',8),
(92,7,15,430,NULL,'Sentir Armadilhas +$',5),
(93,7,16,467,NULL,'Habilidade Especial',NULL),
(94,7,17,465,NULL,'Ataque Furtivo +$d6',9),
(95,7,18,430,NULL,'Sentir Armadilhas +$',6),
(96,7,19,465,NULL,'Ataque Furtivo +$d6',10),
(97,7,19,467,NULL,'Habilidade Especial',NULL),
(98,8,1,464,NULL,'Invocar Familiar',NULL),
(99,8,1,297,NULL,'Escrever Pergaminho',NULL),
(100,8,5,2432,NULL,'Talento Adicional de Mago',NULL),
(101,8,10,2432,NULL,'Talento Adicional de Mago',NULL),
(102,8,15,2432,NULL,'Talento Adicional de Mago',NULL),
(103,8,20,2432,NULL,'Talento Adicional de Mago',NULL),
(104,9,1,2435,NULL,'Talento Adicional de Monge',NULL),
(105,9,1,468,NULL,'Rajada de Golpes',NULL),
(106,9,1,269,NULL,'Ataque Desarmado Aprimorado',NULL),
(107,9,2,2435,NULL,'Talento Adicional de Monge',NULL),
(108,9,2,72,NULL,'Evasão',NULL),
(109,9,3,469,NULL,'Mente Tranquila',NULL),
(110,9,4,470,NULL,'Golpe Ki',NULL),
(111,9,4,471,NULL,'Queda Lenta $',6),
(112,9,5,472,NULL,'Pureza Corporal',NULL),
(113,9,6,2435,NULL,'Talento Adicional de Monge',NULL),
(114,9,6,471,NULL,'Queda Lenta $',9),
(115,9,7,473,NULL,'Integridade Corporal',NULL),
(116,9,8,471,NULL,'Queda Lenta $',12),
(117,9,9,1187,NULL,'Evasão Aprimorada',NULL),
(118,9,10,470,NULL,'Golpe Ki',NULL),
(119,9,10,471,NULL,'Queda Lenta $',15),
(120,9,11,474,NULL,'Corpo de Diamante',NULL),
(121,9,11,475,NULL,'Rajada de Golpes Maior',NULL),
(122,9,12,476,NULL,'Passo Etéreo',NULL),
(123,9,12,471,NULL,'Queda Lenta $',18),
(124,9,13,478,NULL,'Alma de Diamante',NULL),
(125,9,14,471,NULL,'Queda Lenta $',21),
(126,9,15,479,NULL,'Palma Vibrante',NULL),
(127,9,16,470,NULL,'Golpe Ki',NULL),
(128,9,16,471,NULL,'Queda Lenta $',24),
(129,9,17,463,NULL,'Corpo Atemporal',NULL),
(130,9,17,480,NULL,'Língua do Sol e da Lua',NULL),
(131,9,18,471,NULL,'Queda Lenta $',27),
(132,9,19,481,NULL,'Corpo Vazio',NULL),
(133,9,20,482,NULL,'Autoperfeição',NULL),
(134,9,20,471,NULL,'Queda Lenta',NULL),
(135,10,1,483,NULL,'Aura do Bem',NULL),
(136,10,1,484,NULL,'Detectar o Mal',NULL),
(137,10,1,485,'1','Destruir o Mal $/dia',1),
(138,10,2,486,NULL,'Graça Divina',NULL),
(139,10,2,487,NULL,'Cura pelas Mãos',NULL),
(140,10,3,488,NULL,'Aura de Coragem',NULL),
(141,10,3,489,NULL,'Saúde Divina',NULL),
(142,10,4,19,NULL,'Expulsar ou Fascinar Mortos-Vivos',NULL),
(143,10,5,485,'2','Destruir o Mal $/dia',2),
(144,10,5,490,NULL,'Montaria Especial',NULL),
(145,10,6,491,NULL,'Remover Doença $/semana',1),
(146,10,9,491,NULL,'Remover Doença $/semana',2),
(147,10,10,485,'3','Destruir o Mal $/dia',3),
(148,10,12,491,NULL,'Remover Doença $/semana',3),
(149,10,15,491,NULL,'Remover Doença $/semana',4),
(150,10,15,485,'4','Destruir o Mal $/dia',4),
(151,10,18,491,NULL,'Remover Doença $/semana',5),
(152,10,20,485,'5','Destruir o Mal $/dia',5),
(153,11,1,492,NULL,'Inimigo Predileto',NULL),
(154,11,1,316,NULL,'Rastrear',NULL),
(155,11,1,20,NULL,'Empatia Selvagem',NULL),
(156,11,2,800,NULL,'Estilo de Combate',NULL),
(157,11,3,241,NULL,'Tolerância',NULL),
(158,11,4,454,NULL,'Companheiro Animal',NULL),
(159,11,5,492,NULL,'Inimigo Predileto',NULL),
(160,11,6,493,NULL,'Estilo de Combate Aprimorado',NULL),
(161,11,7,457,NULL,'Caminho da Floresta',NULL),
(162,11,8,495,NULL,'Rastreador Veloz',NULL),
(163,11,9,72,NULL,'Evasão',NULL),
(164,11,10,492,NULL,'Inimigo Predileto',NULL),
(165,11,11,496,NULL,'Maestria no Estilo de Combate',NULL),
(166,11,13,497,NULL,'Camuflagem',NULL),
(167,11,15,492,NULL,'Inimigo Predileto',NULL),
(168,11,17,498,NULL,'Esconder-se em Plena Vista',NULL),
(169,11,20,492,NULL,'Inimigo Predileto',NULL),
(170,12,2,464,NULL,'Invocar Familiar',NULL),
(171,19,1,499,NULL,'Localização Sobrenatural',NULL),
(172,19,1,500,NULL,'Bônus de Rastreamento +$',10),
(173,19,2,501,'1','Viagem Planar $/dia',1),
(174,19,3,502,'1','Esfera de Força $/dia',1),
(175,19,4,503,'1','Passeio Etéreo $/dia',1),
(176,19,5,1664,NULL,'Talento Adicional',NULL),
(177,19,6,500,NULL,'Bônus de Rastreamento +$',20),
(178,19,7,501,'2','Viagem Planar $/dia',2),
(179,19,8,502,'2','Esfera de Força $/dia',2),
(180,19,9,503,'2','Passeio Etéreo $/dia',2),
(181,19,10,1664,NULL,'Talento Adicional',NULL),
(182,35,1,505,NULL,'Aprimorar Flecha +$',1),
(183,35,2,506,NULL,'Imbuir Flecha',NULL),
(184,35,3,505,NULL,'Aprimorar Flecha +$',2),
(185,35,4,507,NULL,'Flecha Perseguidora',NULL),
(186,35,5,505,NULL,'Aprimorar Flecha +$',3),
(187,35,6,509,NULL,'Flecha de Fase',NULL),
(188,35,7,505,NULL,'Aprimorar Flecha +$',4),
(189,35,8,511,NULL,'Chuva de Flechas',NULL),
(190,35,9,505,NULL,'Aprimorar Flecha +$',5),
(191,35,10,512,NULL,'Flecha da Morte',NULL),
(192,35,11,513,NULL,'Encantar Flecha +$',6),
(193,35,13,513,NULL,'Encantar Flecha +$',7),
(194,35,14,1664,NULL,'Talento Adicional',NULL),
(195,35,15,513,NULL,'Encantar Flecha +$',8),
(196,35,17,513,NULL,'Encantar Flecha +$',9),
(197,35,18,1664,NULL,'Talento Adicional',NULL),
(198,35,19,513,NULL,'Encantar Flecha +$',10),
(199,36,1,514,'1','Prestidigitação à Distância $/dia',1),
(200,36,2,465,NULL,'Ataque Furtivo +$d6',1);
INSERT INTO classe_niv_tal (ID,ID_CLA,NIVEL,ID_TAL,TAL_DIA,TAL_DESC,TAL_BONUS) VALUES
(201,36,3,515,'1','Ataque Furtivo Improvisado $/dia',1),
(202,36,4,465,NULL,'Ataque Furtivo +$d6',2),
(203,36,5,514,'2','Prestidigitação à Distância $/dia',2),
(204,36,6,465,NULL,'Ataque Furtivo +$d6',3),
(205,36,7,515,'2','Ataque Furtivo Improvisado $/dia',2),
(206,36,8,465,NULL,'Ataque Furtivo +$d6',4),
(207,36,9,514,'3','Prestidigitação à Distância $/dia',3),
(208,36,10,465,NULL,'Ataque Furtivo +$d6',5),
(209,36,11,515,'3','Ataque Furtivo Improvisado $/dia',3),
(210,36,12,465,NULL,'Ataque Furtivo +$d6',8),
(211,36,13,514,'4','Prestidigitação à Distância $/dia',4),
(212,36,14,465,NULL,'Ataque Furtivo +$d6',9),
(213,36,15,515,'4','Ataque Furtivo Improvisado $/dia',4),
(214,36,16,465,NULL,'Ataque Furtivo +$d6',10),
(215,36,17,514,'5','Prestidigitação à Distância $/dia',5),
(216,36,18,465,NULL,'Ataque Furtivo +$d6',11),
(217,36,19,515,'5','Ataque Furtivo Improvisado $/dia',5),
(218,36,20,465,NULL,'Ataque Furtivo +$d6',12),
(219,37,1,516,NULL,'Alta Arcana',NULL),
(220,37,2,516,NULL,'Alta Arcana',NULL),
(221,37,3,516,NULL,'Alta Arcana',NULL),
(222,37,4,516,NULL,'Alta Arcana',NULL),
(223,37,5,516,NULL,'Alta Arcana',NULL),
(224,38,1,465,NULL,'Ataque Furtivo +$d6',1),
(225,38,1,517,NULL,'Ataque Mortal',NULL),
(226,38,1,519,NULL,'Usar Venenos',NULL),
(227,38,1,520,NULL,'Magias',NULL),
(228,38,2,521,NULL,'Resistência contra Venenos +$',1),
(229,38,2,429,NULL,'Esquiva Sobrenatural',NULL),
(230,38,3,465,NULL,'Ataque Furtivo +$d6',2),
(231,38,4,521,NULL,'Resistência contra Venenos +$',2),
(232,38,5,431,NULL,'Esquiva Sobrenatural Aprimorada',NULL),
(233,38,5,465,NULL,'Ataque Furtivo +$d6',3),
(234,38,6,521,NULL,'Resistência contra Venenos +$',3),
(235,38,7,465,NULL,'Ataque Furtivo +$d6',4),
(236,38,8,521,NULL,'Resistência contra Venenos +$',4),
(237,38,8,498,NULL,'Esconder-se em Plena Vista',NULL),
(238,38,9,465,NULL,'Ataque Furtivo +$d6',5),
(239,38,10,521,NULL,'Resistência contra Venenos +$',5),
(240,38,11,465,NULL,'Ataque Furtivo +$d6',6),
(241,38,12,521,NULL,'Resistência contra Venenos +$',6),
(242,38,13,465,NULL,'Ataque Furtivo +$d6',7),
(243,38,14,521,NULL,'Resistência contra Venenos +$',7),
(244,38,14,1664,NULL,'Talento Adicional',NULL),
(245,38,15,465,NULL,'Ataque Furtivo +$d6',8),
(246,38,16,521,NULL,'Resistência contra Venenos +$',8),
(247,38,17,465,NULL,'Ataque Furtivo +$d6',9),
(248,38,18,521,NULL,'Resistência contra Venenos +$',9),
(249,38,18,1664,NULL,'Talento Adicional',NULL),
(250,38,19,465,NULL,'Ataque Furtivo +$d6',10),
(251,38,20,521,NULL,'Resistência contra Venenos +$',10),
(252,40,1,522,NULL,'Aura do Mal',NULL),
(253,40,1,524,NULL,'Detectar o Bem',NULL),
(254,40,1,519,NULL,'Usar Venenos',NULL),
(255,40,2,525,NULL,'Bênção Sombria',NULL),
(256,40,2,526,'1','Destruir o Bem $/dia',1),
(257,40,3,527,NULL,'Comandar Mortos-Vivos',NULL),
(258,40,3,528,NULL,'Aura de Desespero',NULL),
(259,40,4,465,NULL,'Ataque Furtivo +$d6',1),
(260,40,5,530,NULL,'Servo Abissal',NULL),
(261,40,5,526,'2','Destruir o Bem $/dia',2),
(262,40,7,465,NULL,'Ataque Furtivo +$d6',2),
(263,40,10,465,NULL,'Ataque Furtivo +$d6',3),
(264,40,10,526,'3','Destruir o Bem $/dia',3),
(265,40,13,465,NULL,'Ataque Furtivo +$d6',4),
(266,40,13,1664,NULL,'Talento Adicional',NULL),
(267,40,15,526,'4','Destruir o Bem $/dia',4),
(268,40,16,465,NULL,'Ataque Furtivo +$d6',5),
(269,40,16,1664,NULL,'Talento Adicional',NULL),
(270,40,19,465,NULL,'Ataque Furtivo +$d6',6),
(271,40,19,1664,NULL,'Talento Adicional',NULL),
(272,40,20,526,'5','Destruir o Bem $/dia',5),
(273,20,1,531,NULL,'Invocação Planar Superior +$',4),
(274,20,2,532,NULL,'Naturalização $',1),
(275,20,3,533,NULL,'Portal Duradouro $',1),
(276,20,4,532,NULL,'Naturalização $',2),
(277,20,5,1664,NULL,'Talento Adicional',NULL),
(278,20,5,531,NULL,'Invocação Planar Superior +$',8),
(279,20,6,532,NULL,'Naturalização $',3),
(280,20,6,533,NULL,'Portal Duradouro $',2),
(281,20,7,534,'1','Conexão Cósmica $/dia',1),
(282,20,8,532,NULL,'Naturalização $',4),
(283,20,9,531,NULL,'Invocação Planar Superior +$',12),
(284,20,9,533,NULL,'Portal Duradouro $',3),
(285,20,10,532,NULL,'Naturalização $',5),
(286,20,10,1664,NULL,'Talento Adicional',NULL),
(287,23,1,535,'1','Inspiração Divina $/dia',1),
(288,23,1,536,NULL,'Domínio Concedido',NULL),
(289,23,2,538,'2','Destruição Adicional $/dia',2),
(290,23,3,539,'1','Aliado Extraplanar Maior $/dia',1),
(291,23,4,535,'2','Inspiração Divina $/dia',2),
(292,23,5,538,'3','Destruição Adicional $/dia',3),
(293,23,6,1664,NULL,'Talento Adicional',NULL),
(294,23,7,535,'3','Inspiração Divina $/dia',3),
(295,23,8,538,'4','Destruição Adicional $/dia',4),
(296,23,9,541,'1','Mão Divina $/dia',1),
(297,23,10,535,'4','Inspiração Divina $/dia',4),
(298,41,1,542,NULL,'Aumento de Armadura Natural +$',1),
(299,41,2,543,NULL,'Aumento de Habilidade +$',2),
(300,41,2,544,NULL,'Garras e Mordida',NULL),
(301,41,3,545,NULL,'Sopro $',2),
(302,41,4,543,NULL,'Aumento de Habilidade +$',2),
(303,41,4,542,NULL,'Aumento de Armadura Natural +$',2),
(304,41,5,546,NULL,'Sentido Cego $',9),
(305,41,6,543,NULL,'Aumento de Habilidade +$',2),
(306,41,7,545,NULL,'Sopro $',4),
(307,41,7,542,NULL,'Aumento de Armadura Natural +$',3),
(308,41,8,543,NULL,'Aumento de Habilidade +$',2),
(309,41,9,547,NULL,'Asas',NULL),
(310,41,10,546,NULL,'Sentido Cego $',18),
(311,41,10,548,NULL,'Apoteose Dracônica',NULL),
(312,41,13,545,NULL,'Sopro $',8),
(313,41,13,549,NULL,'Armadura Natural +$',5),
(314,41,14,1664,NULL,'Talento Adicional',NULL),
(315,41,16,549,NULL,'Armadura Natural +$',6),
(316,41,17,545,NULL,'Sopro $',10),
(317,41,18,1664,NULL,'Talento Adicional',NULL),
(318,41,19,549,NULL,'Armadura Natural +$',7),
(319,42,1,550,NULL,'Defesa Astuta',NULL),
(320,42,2,551,NULL,'Reação Aprimorada +$',2),
(321,42,3,552,NULL,'Mobilidade Aprimorada',NULL),
(322,42,4,554,NULL,'Graça',NULL),
(323,42,5,555,NULL,'Golpe Preciso +$d6',1),
(324,42,6,556,NULL,'Investida Acrobática',NULL),
(325,42,7,557,NULL,'Aparar Elaborado',NULL),
(326,42,8,551,NULL,'Reação Aprimorada +$',4),
(327,42,9,237,NULL,'Desviar Objetos',NULL),
(328,42,10,555,NULL,'Golpe Preciso +$d6',2),
(329,42,13,1664,NULL,'Talento Adicional',NULL),
(330,42,15,555,NULL,'Golpe Preciso +$d6',3),
(331,42,16,1664,NULL,'Talento Adicional',NULL),
(332,42,19,1664,NULL,'Talento Adicional',NULL),
(333,42,20,555,NULL,'Golpe Preciso +$d6',4),
(334,43,1,558,'1','Postura Defensiva $/dia',1),
(335,43,2,429,NULL,'Esquiva Sobrenatural',NULL),
(336,43,3,558,'2','Postura Defensiva $/dia',2),
(337,43,4,430,NULL,'Sentir Armadilhas +$',1),
(338,43,5,558,'3','Postura Defensiva $/dia',3),
(339,43,6,432,NULL,'Redução de Dano $',3),
(340,43,6,431,NULL,'Esquiva Sobrenatural Aprimorada',NULL),
(341,43,7,558,'4','Postura Defensiva $/dia',4),
(342,43,8,148,NULL,'Defesa Móvel',NULL),
(343,43,8,430,NULL,'Sentir Armadilhas +$',2),
(344,43,9,558,'5','Postura Defensiva $/dia',5),
(345,43,10,432,NULL,'Redução de Dano $',6),
(346,43,11,558,'6','Postura Defensiva $/dia',6),
(347,43,12,430,NULL,'Sentir Armadilhas +$',3),
(348,43,13,558,'7','Postura Defensiva $/dia',7),
(349,43,14,432,NULL,'Redução de Dano $',9),
(350,43,15,1664,NULL,'Talento Adicional',NULL),
(351,43,15,558,'8','Postura Defensiva $/dia',8),
(352,43,16,430,NULL,'Sentir Armadilhas +$',4),
(353,43,17,558,'9','Postura Defensiva $/dia',9),
(354,43,18,432,NULL,'Redução de Dano $',12),
(355,43,19,558,'10','Postura Defensiva $/dia',10),
(356,43,20,1664,NULL,'Talento Adicional',NULL),
(357,43,20,430,NULL,'Sentir Armadilhas +$',5),
(358,44,1,1664,NULL,'Talento Adicional',NULL),
(359,44,14,1664,NULL,'Talento Adicional',NULL),
(360,44,18,1664,NULL,'Talento Adicional',NULL),
(361,56,1,559,NULL,'Desprezar a Terra',NULL),
(362,56,1,414,NULL,'Esquivar de Investida',NULL),
(363,56,2,560,NULL,'Golpe Oportunista +$',2),
(364,56,3,561,NULL,'Passo Dimensional',NULL),
(365,56,4,562,NULL,'Flanqueador',NULL),
(366,56,5,560,NULL,'Golpe Oportunista +$',4),
(367,56,6,563,NULL,'Transportador',NULL),
(368,56,7,564,NULL,'Passo Caprichoso',NULL),
(369,56,8,560,NULL,'Golpe Oportunista +$',6),
(370,56,9,565,NULL,'Ataque Dimensional em Movimento',NULL),
(371,56,10,566,NULL,'Ação Acelerada',NULL),
(372,25,1,567,NULL,'Identidade Falsa Aprimorada $',3),
(373,25,1,465,NULL,'Ataque Furtivo +$d6',1),
(374,25,2,568,NULL,'Treinamento Especializado',NULL),
(375,25,3,569,'1','Ler Pensamentos $/dia',1),
(376,25,3,570,'1','Limpar a Mente $/dia',1),
(377,25,4,571,'1','Sentidos Distantes $/dia',1),
(378,25,4,465,NULL,'Ataque Furtivo +$d6',2),
(379,25,5,568,NULL,'Treinamento Especializado',NULL),
(380,25,5,567,NULL,'Identidade Falsa Aprimorada $',4),
(381,25,6,571,'2','Sentidos Distantes $/dia',2),
(382,25,7,569,'2','Ler Pensamentos $/dia',2),
(383,25,7,465,NULL,'Ataque Furtivo +$d6',3),
(384,25,8,571,'3','Sentidos Distantes $/dia',3),
(385,25,8,568,NULL,'Treinamento Especializado',NULL),
(386,25,9,567,NULL,'Identidade Falsa Aprimorada $',5),
(387,25,10,571,'4','Sentidos Distantes $/dia',4),
(388,25,10,465,NULL,'Ataque Furtivo +$d6',4),
(389,26,1,1664,NULL,'Talento Adicional',NULL),
(390,26,1,572,'3','Esquiva Sobrenatural (Habilitador) $/dia',3),
(391,26,2,573,'1','Preceptor Evasivo $/dia',1),
(392,26,3,575,'1','Aura Protetora $/dia',1),
(393,26,4,1664,NULL,'Talento Adicional',NULL),
(394,26,4,572,'4','Esquiva Sobrenatural (Habilitador) $/dia',4),
(395,26,5,576,'2','Ajuste de Probabilidade $/dia',2),
(396,26,5,573,'2','Preceptor Evasivo $/dia',2),
(397,26,6,577,'1','Chamar de Volta $/dia',1),
(398,26,6,575,'2','Aura Protetora $/dia',2),
(399,26,7,1664,NULL,'Talento Adicional',NULL),
(400,26,7,572,'5','Esquiva Sobrenatural (Habilitador) $/dia',5);
INSERT INTO classe_niv_tal (ID,ID_CLA,NIVEL,ID_TAL,TAL_DIA,TAL_DESC,TAL_BONUS) VALUES
(401,26,8,573,'3','Preceptor Evasivo $/dia',3),
(402,26,8,576,'3','Ajuste de Probabilidade $/dia',3),
(403,26,9,575,'3','Aura Protetora $/dia',3),
(404,26,10,1664,NULL,'Talento Adicional',NULL),
(405,26,10,572,'6','Esquiva Sobrenatural (Habilitador) $/dia',6),
(406,45,1,467,NULL,'Habilidade Especial',NULL),
(407,45,2,467,NULL,'Habilidade Especial',NULL),
(408,45,3,467,NULL,'Habilidade Especial',NULL),
(409,45,4,467,NULL,'Habilidade Especial',NULL),
(410,45,5,467,NULL,'Habilidade Especial',NULL),
(411,28,1,578,'1','Proselitismo $/dia',1),
(412,28,2,579,'1','Cura Completa $/dia',1),
(413,28,3,578,'1','Proselitismo $/dia',1),
(414,28,4,1664,NULL,'Talento Adicional',NULL),
(415,28,5,578,'1','Proselitismo $/dia',1),
(416,28,6,579,'2','Cura Completa $/dia',2),
(417,28,7,578,'1','Proselitismo $/dia',1),
(418,28,8,1664,NULL,'Talento Adicional',NULL),
(419,28,9,578,'1','Proselitismo $/dia',1),
(420,28,10,579,'3','Cura Completa $/dia',3),
(421,46,1,580,NULL,'Domínio de Terreno',NULL),
(422,46,2,580,NULL,'Domínio de Terreno',NULL),
(423,46,3,580,NULL,'Domínio de Terreno',NULL),
(424,46,4,580,NULL,'Domínio de Terreno',NULL),
(425,46,5,580,NULL,'Domínio de Terreno',NULL),
(426,46,6,581,NULL,'Domínio de Terreno Planar',NULL),
(427,46,7,581,NULL,'Domínio de Terreno Planar',NULL),
(428,46,8,581,NULL,'Domínio de Terreno Planar',NULL),
(429,46,9,581,NULL,'Domínio de Terreno Planar',NULL),
(430,46,10,581,NULL,'Domínio de Terreno Planar',NULL),
(431,46,11,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(432,46,12,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(433,46,13,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(434,46,14,1664,NULL,'Talento Adicional',NULL),
(435,46,14,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(436,46,15,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(437,46,16,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(438,46,17,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(439,46,18,1664,NULL,'Talento Adicional',NULL),
(440,46,18,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(441,46,19,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(442,46,20,582,NULL,'Domínio de Terreno Aprimorado',NULL),
(443,29,1,583,'1','Implacável $/dia',1),
(444,29,2,587,'1','Inamovível $/dia',1),
(445,29,3,592,NULL,'Ignorar Castigo',NULL),
(446,29,4,593,NULL,'Pele Grossa',NULL),
(447,29,5,1664,NULL,'Talento Adicional',NULL),
(448,29,6,583,'2','Implacável $/dia',2),
(449,29,7,587,'2','Inamovível $/dia',2),
(450,29,8,592,NULL,'Ignorar Castigo',NULL),
(451,29,9,593,NULL,'Pele Grossa',NULL),
(452,29,10,1664,NULL,'Talento Adicional',NULL),
(453,47,1,594,NULL,'Segredo',NULL),
(454,47,2,595,NULL,'Conhecimento Arcano',NULL),
(455,47,3,594,NULL,'Segredo',NULL),
(456,47,4,596,NULL,'Idioma Adicional',NULL),
(457,47,5,594,NULL,'Segredo',NULL),
(458,47,6,598,NULL,'Conhecimento Maior',NULL),
(459,47,7,594,NULL,'Segredo',NULL),
(460,47,8,596,NULL,'Idioma Adicional',NULL),
(461,47,9,594,NULL,'Segredo',NULL),
(462,47,10,599,NULL,'Conhecimento Verdadeiro',NULL),
(463,47,13,1664,NULL,'Talento Adicional',NULL),
(464,47,16,1664,NULL,'Talento Adicional',NULL),
(465,47,19,1664,NULL,'Talento Adicional',NULL),
(466,59,1,600,NULL,'Manifestação Livre $',1),
(467,59,2,601,NULL,'Pontos do Psicocristal de Cognição $',5),
(468,59,3,600,NULL,'Manifestação Livre $',2),
(469,59,4,601,NULL,'Pontos do Psicocristal de Cognição $',7),
(470,59,5,600,NULL,'Manifestação Livre $',3),
(471,59,6,601,NULL,'Pontos do Psicocristal de Cognição $',9),
(472,59,7,600,NULL,'Manifestação Livre $',4),
(473,59,8,601,NULL,'Pontos do Psicocristal de Cognição $',11),
(474,59,9,600,NULL,'Manifestação Livre $',5),
(475,59,10,602,NULL,'Fonte de Poder',NULL),
(476,48,16,1664,NULL,'Talento Adicional',NULL),
(477,32,1,603,'1','Invisibilidade Maior $/dia',1),
(478,32,2,604,'1','Prestidigitação Aprimorada $/dia',1),
(479,32,3,605,'1','Incorpóreo $/dia',1),
(480,32,4,607,'1','Forma de Sombra $/dia',1),
(481,32,5,1664,NULL,'Talento Adicional',NULL),
(482,32,6,603,'2','Invisibilidade Maior $/dia',2),
(483,32,7,604,'2','Prestidigitação Aprimorada $/dia',2),
(484,32,8,605,'2','Incorpóreo $/dia',2),
(485,32,9,607,'2','Forma de Sombra $/dia',2),
(486,32,10,1664,NULL,'Talento Adicional',NULL),
(487,51,1,1664,NULL,'Talento Adicional',NULL),
(488,51,1,608,NULL,'Disciplina',NULL),
(489,51,5,1664,NULL,'Talento Adicional',NULL),
(490,51,10,1664,NULL,'Talento Adicional',NULL),
(491,51,15,1664,NULL,'Talento Adicional',NULL),
(492,51,20,1664,NULL,'Talento Adicional',NULL),
(493,60,1,609,NULL,'Toque Incorpóreo $',1),
(494,60,1,610,NULL,'Armadura Desencarnada',NULL),
(495,60,2,611,'1','Abandonar o Corpo $/dia',1),
(496,60,3,612,NULL,'Assumir Equipamento',NULL),
(497,60,4,613,NULL,'Assumir Semelhança',NULL),
(498,60,5,609,NULL,'Toque Incorpóreo $',2),
(499,60,6,611,'2','Abandonar o Corpo $/dia',2),
(500,60,7,615,NULL,'Força Telecinética',NULL),
(501,60,8,616,NULL,'Ponte Desencarnada',NULL),
(502,60,9,609,NULL,'Toque Incorpóreo $',3),
(503,60,10,617,NULL,'Desencarnado',NULL),
(504,57,1,618,NULL,'Habilidades de Monge',NULL),
(505,57,5,619,NULL,'Talento Psiônico Adicional',NULL),
(506,57,10,619,NULL,'Talento Psiônico Adicional',NULL),
(507,52,1,1664,NULL,'Talento Adicional',NULL),
(508,52,2,1664,NULL,'Talento Adicional',NULL),
(509,52,5,1664,NULL,'Talento Adicional',NULL),
(510,52,8,1664,NULL,'Talento Adicional',NULL),
(511,52,11,1664,NULL,'Talento Adicional',NULL),
(512,52,14,1664,NULL,'Talento Adicional',NULL),
(513,52,17,1664,NULL,'Talento Adicional',NULL),
(514,52,20,1664,NULL,'Talento Adicional',NULL),
(515,61,1,620,NULL,'Chicote de Fogo',NULL),
(516,61,2,621,NULL,'Adaptação ao Fogo',NULL),
(517,61,2,622,NULL,'Mão em Chamas',NULL),
(518,61,3,623,NULL,'Rajada de Fogo',NULL),
(519,61,4,624,NULL,'Arma em Chamas',NULL),
(520,61,5,625,NULL,'Nimbo',NULL),
(521,61,6,626,NULL,'Caminhar no Fogo',NULL),
(522,61,7,627,NULL,'Não Temer o Fogo',NULL),
(523,61,8,628,NULL,'Arma em Chamas Maior',NULL),
(524,61,9,629,NULL,'Morte pelo Calor',NULL),
(525,61,10,630,NULL,'Conflagração',NULL),
(526,49,1,498,NULL,'Esconder-se em Plena Vista',NULL),
(527,49,2,72,NULL,'Evasão',NULL),
(528,49,2,631,NULL,'Visão no Escuro',NULL),
(529,49,2,429,NULL,'Esquiva Sobrenatural',NULL),
(530,49,3,632,NULL,'Ilusão das Sombras',NULL),
(531,49,3,633,NULL,'Invocar Sombra',NULL),
(532,49,4,634,NULL,'Salto das Sombras $',6),
(533,49,5,636,NULL,'Rolamento Defensivo',NULL),
(534,49,5,431,NULL,'Esquiva Sobrenatural Aprimorada',NULL),
(535,49,6,634,NULL,'Salto das Sombras $',12),
(536,49,6,633,NULL,'Invocar Sombra',NULL),
(537,49,7,637,NULL,'Mente Escorregadia',NULL),
(538,49,8,634,NULL,'Salto das Sombras $',24),
(539,49,9,633,NULL,'Invocar Sombra',NULL),
(540,49,10,634,NULL,'Salto das Sombras $',48),
(541,49,10,1187,NULL,'Evasão Aprimorada',NULL),
(542,49,12,633,NULL,'Invocar Sombra $',8),
(543,49,12,634,NULL,'Salto das Sombras $',96),
(544,49,13,1664,NULL,'Talento Adicional',NULL),
(545,49,14,634,NULL,'Salto das Sombras $',192),
(546,49,15,633,NULL,'Invocar Sombra $',10),
(547,49,16,634,NULL,'Salto das Sombras $',0),
(548,49,16,1664,NULL,'Talento Adicional',NULL),
(549,49,18,633,NULL,'Invocar Sombra $',12),
(550,49,18,634,NULL,'Salto das Sombras $',1),
(551,49,19,1664,NULL,'Talento Adicional',NULL),
(552,49,20,634,NULL,'Salto das Sombras $',2),
(553,58,1,492,NULL,'Inimigo Predileto +$',2),
(554,58,1,638,NULL,'Sentir Inimigos',NULL),
(555,58,2,639,NULL,'Náusea Cerebral',NULL),
(556,58,3,640,NULL,'Barreira Lúcida',NULL),
(557,58,4,492,NULL,'Inimigo Predileto +$',4),
(558,58,6,641,NULL,'Cegueira Cerebral',NULL),
(559,58,7,492,NULL,'Inimigo Predileto +$',6),
(560,58,8,642,NULL,'Romper Resistência a Poderes',NULL),
(561,58,9,643,NULL,'Imunidade Cerebral',NULL),
(562,58,10,644,NULL,'Retorno de Explosão',NULL),
(563,58,10,492,NULL,'Inimigo Predileto +$',8),
(564,53,1,645,NULL,'Lâmina Mental',NULL),
(565,53,1,319,NULL,'Foco em Arma',NULL),
(566,53,1,424,NULL,'Talento Selvagem',NULL),
(567,53,2,649,NULL,'Arremessar Lâmina Mental',NULL),
(568,53,3,651,NULL,'Golpe Psíquico +$',1),
(569,53,4,645,NULL,'Lâmina Mental +$',1),
(570,53,5,652,NULL,'Sacar Livre',NULL),
(571,53,5,653,NULL,'Moldar Lâmina Mental',NULL),
(572,53,6,654,NULL,'Aprimorar Lâmina Mental +$',1),
(573,53,6,415,NULL,'Velocidade do Pensamento',NULL),
(574,53,7,651,NULL,'Golpe Psíquico +$',2),
(575,53,8,645,NULL,'Lâmina Mental +$',2),
(576,53,9,655,NULL,'Vento de Lâminas',NULL),
(577,53,9,259,NULL,'Foco em Arma Maior',NULL),
(578,53,10,654,NULL,'Aprimorar Lâmina Mental +$',2),
(579,53,11,651,NULL,'Golpe Psíquico +$',3),
(580,53,12,645,NULL,'Lâmina Mental +$',3),
(581,53,13,658,NULL,'Faca na Alma',NULL),
(582,53,14,654,NULL,'Aprimorar Lâmina Mental +$',3),
(583,53,15,651,NULL,'Golpe Psíquico +$',4),
(584,53,16,645,NULL,'Lâmina Mental +$',4),
(585,53,17,659,NULL,'Arremesso Múltiplo',NULL),
(586,53,18,654,NULL,'Aprimorar Lâmina Mental +$',4),
(587,53,19,651,NULL,'Golpe Psíquico +$',5),
(588,53,20,645,NULL,'Lâmina Mental +$',5),
(589,50,1,660,NULL,'Aliado Aprimorado',NULL),
(590,50,2,333,NULL,'Aumentar Invocação',NULL),
(591,50,3,662,NULL,'Invocação Estendida',NULL),
(592,50,4,663,NULL,'Conjuração Contingente',NULL),
(593,50,5,664,NULL,'Coorte Planar',NULL),
(594,62,1,665,NULL,'Pastor de Servos',NULL),
(595,62,3,666,NULL,'Enfeitiçar Psiônico',NULL),
(596,62,5,667,NULL,'Dominar Psiônico',NULL),
(597,62,7,668,NULL,'Dominação Maior',NULL),
(598,62,9,669,NULL,'Dominação Superior',NULL),
(599,62,10,670,NULL,'Mestre Duplo',NULL),
(600,33,1,671,'1','Enviar Mensagem $/dia',1);
INSERT INTO classe_niv_tal (ID,ID_CLA,NIVEL,ID_TAL,TAL_DIA,TAL_DESC,TAL_BONUS) VALUES
(601,33,1,672,'1','Escudo da Ordem $/dia',1),
(602,33,2,673,'1','Libertação $/dia',1),
(603,33,2,674,'1','Arrombar $/dia',1),
(604,33,3,675,'1','Âncora Dimensional $/dia',1),
(605,33,4,676,'1','Guardião do Portal $/dia',1),
(606,33,4,672,'2','Escudo da Ordem $/dia',2),
(607,33,5,677,'1','Jaula de Força $/dia',1),
(608,33,6,675,'2','Âncora Dimensional $/dia',2),
(609,33,6,674,'2','Arrombar $/dia',2),
(610,33,7,678,'1','Prisão $/dia',1),
(611,33,7,672,'3','Escudo da Ordem $/dia',3),
(612,33,8,673,'2','Libertação $/dia',2),
(613,33,8,671,'2','Enviar Mensagem $/dia',2),
(614,33,9,675,'3','Âncora Dimensional $/dia',3),
(615,33,10,674,'3','Arrombar $/dia',3),
(616,33,10,677,'2','Jaula de Força $/dia',2),
(617,33,10,676,'2','Guardião do Portal $/dia',2),
(618,33,10,672,'4','Escudo da Ordem $/dia',4),
(619,63,1,679,NULL,'Corrente de Superioridade Pessoal +$',2),
(620,63,2,680,NULL,'Corrente de Postura Defensiva +$',2),
(621,63,3,681,NULL,'Corpo Resistente $',1),
(622,63,5,682,NULL,'Golpe Amplo',NULL),
(623,63,6,681,NULL,'Corpo Resistente $',2),
(624,63,7,679,NULL,'Corrente de Superioridade Pessoal +$',4),
(625,63,8,680,NULL,'Corrente de Postura Defensiva +$',4),
(626,63,9,681,NULL,'Corpo Resistente $',3),
(627,63,10,683,NULL,'Corrente de Força Avassaladora',NULL),
(628,54,1,684,NULL,'Surto Selvagem +$',1),
(629,54,1,685,NULL,'Enervação Psíquica',NULL),
(630,54,2,686,NULL,'Evitar Toque',NULL),
(631,54,3,684,NULL,'Surto Selvagem +$',2),
(632,54,4,687,NULL,'Euforia Crescente +$',1),
(633,54,5,688,NULL,'Mente Volátil $',1),
(634,54,7,684,NULL,'Surto Selvagem +$',3),
(635,54,9,688,NULL,'Mente Volátil $',2),
(636,54,11,684,NULL,'Surto Selvagem +$',4),
(637,54,12,687,NULL,'Euforia Crescente +$',2),
(638,54,13,688,NULL,'Mente Volátil $',3),
(639,54,15,684,NULL,'Surto Selvagem +$',5),
(640,54,17,688,NULL,'Mente Volátil $',4),
(641,54,19,684,NULL,'Surto Selvagem +$',6),
(642,54,20,687,NULL,'Euforia Crescente +$',3);
INSERT INTO classe_prc (ID,ID_CLA,ID_PRC,DE_CLASSE,EXIGIDO,TIPO) VALUES
(1,1,28,1,NULL,NULL),
(2,1,38,1,NULL,NULL),
(3,1,3,1,NULL,NULL),
(4,1,34,1,NULL,NULL),
(5,1,44,1,NULL,NULL),
(6,1,40,1,NULL,NULL),
(7,1,8,1,NULL,NULL),
(8,1,46,1,NULL,NULL),
(9,1,35,1,NULL,NULL),
(10,2,6,1,NULL,NULL),
(11,2,27,1,NULL,NULL),
(12,2,7,1,NULL,NULL),
(13,2,28,1,NULL,NULL),
(14,2,9,1,NULL,NULL),
(15,2,38,1,NULL,NULL),
(16,2,24,1,NULL,NULL),
(17,2,25,1,NULL,NULL),
(18,2,26,1,NULL,NULL),
(19,2,4,1,NULL,NULL),
(20,2,37,1,NULL,NULL),
(21,2,29,1,NULL,NULL),
(22,2,44,1,NULL,NULL),
(23,2,10,1,NULL,NULL),
(24,2,11,1,NULL,NULL),
(25,2,12,1,NULL,NULL),
(26,2,14,1,NULL,NULL),
(27,2,15,1,NULL,NULL),
(28,2,16,1,NULL,NULL),
(29,2,18,1,NULL,NULL),
(30,2,19,1,NULL,NULL),
(31,2,20,1,NULL,NULL),
(32,2,21,1,NULL,NULL),
(33,2,40,1,NULL,NULL),
(34,2,32,1,NULL,NULL),
(35,2,5,1,NULL,NULL),
(36,2,43,1,NULL,NULL),
(37,2,45,1,NULL,NULL),
(38,2,41,1,NULL,NULL),
(39,2,30,1,NULL,NULL),
(40,2,33,1,NULL,NULL),
(41,2,35,1,NULL,NULL),
(42,2,2,1,NULL,NULL),
(43,2,48,1,NULL,NULL),
(44,3,9,1,NULL,NULL),
(45,3,38,1,NULL,NULL),
(46,3,25,1,NULL,NULL),
(47,3,23,1,NULL,NULL),
(48,3,10,1,NULL,NULL),
(49,3,14,1,NULL,NULL),
(50,3,21,1,NULL,NULL),
(51,3,20,1,NULL,NULL),
(52,3,43,1,NULL,NULL),
(53,3,33,1,NULL,NULL),
(54,4,9,1,NULL,NULL),
(55,4,38,1,NULL,NULL),
(56,4,25,1,NULL,NULL),
(57,4,3,1,NULL,NULL),
(58,4,23,1,NULL,NULL),
(59,4,18,1,NULL,NULL),
(60,4,40,1,NULL,NULL),
(61,4,43,1,NULL,NULL),
(62,4,8,1,NULL,NULL),
(63,4,33,1,NULL,NULL),
(64,4,36,1,NULL,NULL),
(65,4,46,1,NULL,NULL),
(66,4,35,1,NULL,NULL),
(67,5,7,1,NULL,NULL),
(68,5,9,1,NULL,NULL),
(69,5,38,1,NULL,NULL),
(70,5,10,1,NULL,NULL),
(71,5,43,1,NULL,NULL),
(72,5,33,1,NULL,NULL),
(73,6,28,1,NULL,NULL),
(74,6,38,1,NULL,NULL),
(75,6,3,1,NULL,NULL),
(76,6,34,1,NULL,NULL),
(77,6,44,1,NULL,NULL),
(78,6,8,1,NULL,NULL),
(79,6,35,1,NULL,NULL),
(80,7,6,1,NULL,NULL),
(81,7,27,1,NULL,NULL),
(82,7,7,1,NULL,NULL),
(83,7,28,1,NULL,NULL),
(84,7,38,1,NULL,NULL),
(85,7,24,1,NULL,NULL),
(86,7,25,1,NULL,NULL),
(87,7,39,1,NULL,NULL),
(88,7,26,1,NULL,NULL),
(89,7,4,1,NULL,NULL),
(90,7,31,1,NULL,NULL),
(91,7,37,1,NULL,NULL),
(92,7,29,1,NULL,NULL),
(93,7,34,1,NULL,NULL),
(94,7,44,1,NULL,NULL),
(95,7,15,1,NULL,NULL),
(96,7,40,1,NULL,NULL),
(97,7,32,1,NULL,NULL),
(98,7,1,1,NULL,NULL),
(99,7,5,1,NULL,NULL),
(100,7,43,1,NULL,NULL),
(101,7,42,1,NULL,NULL),
(102,7,45,1,NULL,NULL),
(103,7,41,1,NULL,NULL),
(104,7,36,1,NULL,NULL),
(105,7,35,1,NULL,NULL),
(106,7,2,1,NULL,NULL),
(107,7,48,1,NULL,NULL),
(108,7,47,1,NULL,NULL),
(109,8,9,1,NULL,NULL),
(110,8,38,1,NULL,NULL),
(111,8,24,1,NULL,NULL),
(112,8,10,1,NULL,NULL),
(113,8,11,1,NULL,NULL),
(114,8,12,1,NULL,NULL),
(115,8,14,1,NULL,NULL),
(116,8,15,1,NULL,NULL),
(117,8,16,1,NULL,NULL),
(118,8,18,1,NULL,NULL),
(119,8,19,1,NULL,NULL),
(120,8,20,1,NULL,NULL),
(121,8,21,1,NULL,NULL),
(122,8,43,1,NULL,NULL),
(123,8,33,1,NULL,NULL),
(124,9,27,1,NULL,NULL),
(125,9,28,1,NULL,NULL),
(126,9,9,1,NULL,NULL),
(127,9,38,1,NULL,NULL),
(128,9,25,1,NULL,NULL),
(129,9,4,1,NULL,NULL),
(130,9,29,1,NULL,NULL),
(131,9,44,1,NULL,NULL),
(132,9,10,1,NULL,NULL),
(133,9,21,1,NULL,NULL),
(134,9,40,1,NULL,NULL),
(135,9,32,1,NULL,NULL),
(136,9,5,1,NULL,NULL),
(137,9,43,1,NULL,NULL),
(138,9,45,1,NULL,NULL),
(139,9,36,1,NULL,NULL),
(140,9,35,1,NULL,NULL),
(141,9,2,1,NULL,NULL),
(142,10,9,1,NULL,NULL),
(143,10,38,1,NULL,NULL),
(144,10,25,1,NULL,NULL),
(145,10,3,1,NULL,NULL),
(146,10,23,1,NULL,NULL),
(147,10,21,1,NULL,NULL),
(148,10,43,1,NULL,NULL),
(149,10,8,1,NULL,NULL),
(150,10,45,1,NULL,NULL),
(151,11,28,1,NULL,NULL),
(152,11,9,1,NULL,NULL),
(153,11,38,1,NULL,NULL),
(154,11,3,1,NULL,NULL),
(155,11,23,1,NULL,NULL),
(156,11,29,1,NULL,NULL),
(157,11,44,1,NULL,NULL),
(158,11,16,1,NULL,NULL),
(159,11,12,1,NULL,NULL),
(160,11,18,1,NULL,NULL),
(161,11,40,1,NULL,NULL),
(162,11,32,1,NULL,NULL),
(163,11,43,1,NULL,NULL),
(164,11,8,1,NULL,NULL),
(165,11,42,1,NULL,NULL),
(166,11,36,1,NULL,NULL),
(167,11,46,1,NULL,NULL),
(168,11,35,1,NULL,NULL),
(169,11,47,1,NULL,NULL),
(170,12,9,1,NULL,NULL),
(171,12,38,1,NULL,NULL),
(172,12,3,1,NULL,NULL),
(173,12,23,1,NULL,NULL),
(174,12,10,1,NULL,NULL),
(175,12,11,1,NULL,NULL),
(176,12,12,1,NULL,NULL),
(177,12,14,1,NULL,NULL),
(178,12,15,1,NULL,NULL),
(179,12,16,1,NULL,NULL),
(180,12,18,1,NULL,NULL),
(181,12,19,1,NULL,NULL),
(182,12,20,1,NULL,NULL),
(183,12,21,1,NULL,NULL),
(184,12,43,1,NULL,NULL),
(185,12,33,1,NULL,NULL),
(186,12,46,1,NULL,NULL),
(187,13,6,1,NULL,NULL),
(188,13,7,1,NULL,NULL),
(189,13,25,1,NULL,NULL),
(190,13,26,1,NULL,NULL),
(191,13,31,1,NULL,NULL),
(192,13,37,1,NULL,NULL),
(193,13,3,1,NULL,NULL),
(194,13,34,1,NULL,NULL),
(195,13,10,1,NULL,NULL),
(196,13,11,1,NULL,NULL),
(197,13,12,1,NULL,NULL),
(198,13,14,1,NULL,NULL),
(199,13,15,1,NULL,NULL),
(200,13,16,1,NULL,NULL);
INSERT INTO classe_prc (ID,ID_CLA,ID_PRC,DE_CLASSE,EXIGIDO,TIPO) VALUES
(201,13,18,1,NULL,NULL),
(202,13,19,1,NULL,NULL),
(203,13,20,1,NULL,NULL),
(204,13,21,1,NULL,NULL),
(205,13,40,1,NULL,NULL),
(206,13,5,1,NULL,NULL),
(207,13,8,1,NULL,NULL),
(208,13,45,1,NULL,NULL),
(209,13,30,1,NULL,NULL),
(210,13,36,1,NULL,NULL),
(211,13,35,1,NULL,NULL),
(212,13,46,1,NULL,NULL),
(213,14,28,1,NULL,NULL),
(214,14,38,1,NULL,NULL),
(215,14,3,1,NULL,NULL),
(216,14,44,1,NULL,NULL),
(217,14,40,1,NULL,NULL),
(218,14,43,1,NULL,NULL),
(219,14,8,1,NULL,NULL),
(220,14,36,1,NULL,NULL),
(221,14,35,1,NULL,NULL),
(222,14,47,1,NULL,NULL),
(223,18,28,1,NULL,NULL),
(224,18,3,1,NULL,NULL),
(225,18,34,1,NULL,NULL),
(226,18,44,1,NULL,NULL),
(227,18,8,1,NULL,NULL),
(228,18,35,1,NULL,NULL),
(229,19,6,1,NULL,NULL),
(230,19,24,1,NULL,NULL),
(231,19,25,1,NULL,NULL),
(232,19,31,1,NULL,NULL),
(233,19,37,1,NULL,NULL),
(234,19,10,1,NULL,NULL),
(235,19,12,1,NULL,NULL),
(236,19,14,1,NULL,NULL),
(237,19,15,1,NULL,NULL),
(238,19,20,1,NULL,NULL),
(239,19,40,1,NULL,NULL),
(240,19,42,1,NULL,NULL),
(241,19,36,1,NULL,NULL),
(242,19,46,1,NULL,NULL),
(243,19,37,0,24,NULL),
(244,19,20,0,15,NULL),
(245,20,7,1,NULL,NULL),
(246,20,9,1,NULL,NULL),
(247,20,38,1,NULL,NULL),
(248,20,25,1,NULL,NULL),
(249,20,10,1,NULL,NULL),
(250,20,21,1,NULL,NULL),
(251,20,20,1,NULL,NULL),
(252,20,43,1,NULL,NULL),
(253,20,45,1,NULL,NULL),
(254,20,33,1,NULL,NULL),
(255,20,20,0,24,NULL),
(256,23,9,1,NULL,NULL),
(257,23,38,1,NULL,NULL),
(258,23,25,1,NULL,NULL),
(259,23,26,1,NULL,NULL),
(260,23,37,1,NULL,NULL),
(261,23,23,1,NULL,NULL),
(262,23,34,1,NULL,NULL),
(263,23,21,1,NULL,NULL),
(264,23,43,1,NULL,NULL),
(265,23,42,1,NULL,NULL),
(266,23,45,1,NULL,NULL),
(267,23,33,1,NULL,NULL),
(268,23,36,1,NULL,NULL),
(269,23,48,1,NULL,NULL),
(270,23,21,0,10,NULL),
(271,25,6,1,NULL,NULL),
(272,25,27,1,NULL,NULL),
(273,25,7,1,NULL,NULL),
(274,25,28,1,NULL,NULL),
(275,25,38,1,NULL,NULL),
(276,25,24,1,NULL,NULL),
(277,25,25,1,NULL,NULL),
(278,25,39,1,NULL,NULL),
(279,25,26,1,NULL,NULL),
(280,25,4,1,NULL,NULL),
(281,25,31,1,NULL,NULL),
(282,25,37,1,NULL,NULL),
(283,25,29,1,NULL,NULL),
(284,25,34,1,NULL,NULL),
(285,25,44,1,NULL,NULL),
(286,25,40,1,NULL,NULL),
(287,25,32,1,NULL,NULL),
(288,25,1,1,NULL,NULL),
(289,25,43,1,NULL,NULL),
(290,25,45,1,NULL,NULL),
(291,25,41,1,NULL,NULL),
(292,25,36,1,NULL,NULL),
(293,25,7,0,24,NULL),
(294,25,25,0,10,NULL),
(295,25,26,0,24,NULL),
(296,25,36,0,10,NULL),
(297,26,7,1,NULL,NULL),
(298,26,28,1,NULL,NULL),
(299,26,25,1,NULL,NULL),
(300,26,34,1,NULL,NULL),
(301,26,44,1,NULL,NULL),
(302,26,40,1,NULL,NULL),
(303,26,43,1,NULL,NULL),
(304,26,36,1,NULL,NULL),
(305,26,36,0,13,NULL),
(306,28,9,1,NULL,NULL),
(307,28,38,1,NULL,NULL),
(308,28,25,1,NULL,NULL),
(309,28,23,1,NULL,NULL),
(310,28,10,1,NULL,NULL),
(311,28,21,1,NULL,NULL),
(312,28,43,1,NULL,NULL),
(313,28,45,1,NULL,NULL),
(314,28,33,1,NULL,NULL),
(315,28,25,0,12,NULL),
(316,28,21,0,24,NULL),
(317,28,18,0,24,NULL),
(318,29,28,1,NULL,NULL),
(319,29,38,1,NULL,NULL),
(320,29,34,1,NULL,NULL),
(321,29,44,1,NULL,NULL),
(322,29,35,1,NULL,NULL),
(323,29,34,0,15,NULL),
(324,32,6,1,NULL,NULL),
(325,32,27,1,NULL,NULL),
(326,32,7,1,NULL,NULL),
(327,32,28,1,NULL,NULL),
(328,32,38,1,NULL,NULL),
(329,32,39,1,NULL,NULL),
(330,32,25,1,NULL,NULL),
(331,32,26,1,NULL,NULL),
(332,32,4,1,NULL,NULL),
(333,32,37,1,NULL,NULL),
(334,32,29,1,NULL,NULL),
(335,32,34,1,NULL,NULL),
(336,32,44,1,NULL,NULL),
(337,32,40,1,NULL,NULL),
(338,32,32,1,NULL,NULL),
(339,32,1,1,NULL,NULL),
(340,32,42,1,NULL,NULL),
(341,32,36,1,NULL,NULL),
(342,32,46,1,NULL,NULL),
(343,32,2,1,NULL,NULL),
(344,32,47,1,NULL,NULL),
(345,32,29,0,24,NULL),
(346,32,32,0,24,NULL),
(347,33,25,1,NULL,NULL),
(348,33,37,1,NULL,NULL),
(349,33,34,1,NULL,NULL),
(350,33,15,1,NULL,NULL),
(351,33,40,1,NULL,NULL),
(352,33,43,1,NULL,NULL),
(353,33,42,1,NULL,NULL),
(354,33,45,1,NULL,NULL),
(355,33,36,1,NULL,NULL),
(356,33,25,0,8,NULL),
(357,33,15,0,8,NULL),
(358,35,38,1,NULL,NULL),
(359,35,29,1,NULL,NULL),
(360,36,6,1,NULL,NULL),
(361,36,27,1,NULL,NULL),
(362,36,7,1,NULL,NULL),
(363,36,28,1,NULL,NULL),
(364,36,9,1,NULL,NULL),
(365,36,38,1,NULL,NULL),
(366,36,24,1,NULL,NULL),
(367,36,25,1,NULL,NULL),
(368,36,39,1,NULL,NULL),
(369,36,26,1,NULL,NULL),
(370,36,4,1,NULL,NULL),
(371,36,37,1,NULL,NULL),
(372,36,29,1,NULL,NULL),
(373,36,44,1,NULL,NULL),
(374,36,10,1,NULL,NULL),
(375,36,11,1,NULL,NULL),
(376,36,12,1,NULL,NULL),
(377,36,14,1,NULL,NULL),
(378,36,15,1,NULL,NULL),
(379,36,16,1,NULL,NULL),
(380,36,18,1,NULL,NULL),
(381,36,19,1,NULL,NULL),
(382,36,20,1,NULL,NULL),
(383,36,21,1,NULL,NULL),
(384,36,40,1,NULL,NULL),
(385,36,32,1,NULL,NULL),
(386,36,1,1,NULL,NULL),
(387,36,43,1,NULL,NULL),
(388,36,45,1,NULL,NULL),
(389,36,42,1,NULL,NULL),
(390,36,41,1,NULL,NULL),
(391,36,30,1,NULL,NULL),
(392,36,33,1,NULL,NULL),
(393,36,36,1,NULL,NULL),
(394,36,35,1,NULL,NULL),
(395,36,2,1,NULL,NULL),
(396,36,47,1,NULL,NULL),
(397,36,24,0,7,NULL),
(398,36,39,0,7,NULL),
(399,36,4,0,7,NULL),
(400,36,10,0,4,NULL);
INSERT INTO classe_prc (ID,ID_CLA,ID_PRC,DE_CLASSE,EXIGIDO,TIPO) VALUES
(401,37,9,1,NULL,NULL),
(402,37,38,1,NULL,'alquimia'),
(403,37,10,1,NULL,NULL),
(404,37,11,1,NULL,NULL),
(405,37,12,1,NULL,NULL),
(406,37,14,1,NULL,NULL),
(407,37,15,1,NULL,NULL),
(408,37,16,1,NULL,NULL),
(409,37,18,1,NULL,NULL),
(410,37,19,1,NULL,NULL),
(411,37,20,1,NULL,NULL),
(412,37,21,1,NULL,NULL),
(413,37,43,1,NULL,NULL),
(414,37,42,1,NULL,NULL),
(415,37,33,1,NULL,NULL),
(416,37,10,0,15,NULL),
(417,37,33,0,15,NULL),
(418,38,27,1,NULL,NULL),
(419,38,7,1,NULL,NULL),
(420,38,28,1,NULL,NULL),
(421,38,38,1,NULL,NULL),
(422,38,24,1,NULL,NULL),
(423,38,25,1,NULL,NULL),
(424,38,39,1,NULL,NULL),
(425,38,26,1,NULL,NULL),
(426,38,4,1,NULL,NULL),
(427,38,31,1,NULL,NULL),
(428,38,37,1,NULL,NULL),
(429,38,29,1,NULL,NULL),
(430,38,34,1,NULL,NULL),
(431,38,44,1,NULL,NULL),
(432,38,40,1,NULL,NULL),
(433,38,32,1,NULL,NULL),
(434,38,1,1,NULL,NULL),
(435,38,42,1,NULL,NULL),
(436,38,45,1,NULL,NULL),
(437,38,41,1,NULL,NULL),
(438,38,36,1,NULL,NULL),
(439,38,35,1,NULL,NULL),
(440,38,2,1,NULL,NULL),
(441,38,48,1,NULL,NULL),
(442,38,47,1,NULL,NULL),
(443,38,26,0,4,NULL),
(444,38,29,0,8,NULL),
(445,38,32,0,8,NULL),
(446,40,9,1,NULL,NULL),
(447,40,38,1,NULL,NULL),
(448,40,25,1,NULL,NULL),
(449,40,3,1,NULL,NULL),
(450,40,23,1,NULL,NULL),
(451,40,29,1,NULL,NULL),
(452,40,34,1,NULL,NULL),
(453,40,21,1,NULL,NULL),
(454,40,43,1,NULL,NULL),
(455,40,8,1,NULL,NULL),
(456,40,29,0,5,NULL),
(457,40,21,0,2,NULL),
(458,41,9,1,NULL,NULL),
(459,41,38,1,NULL,NULL),
(460,41,25,1,NULL,NULL),
(461,41,4,1,NULL,NULL),
(462,41,37,1,NULL,NULL),
(463,41,10,1,NULL,NULL),
(464,41,11,1,NULL,NULL),
(465,41,12,1,NULL,NULL),
(466,41,14,1,NULL,NULL),
(467,41,15,1,NULL,NULL),
(468,41,16,1,NULL,NULL),
(469,41,18,1,NULL,NULL),
(470,41,19,1,NULL,NULL),
(471,41,20,1,NULL,NULL),
(472,41,21,1,NULL,NULL),
(473,41,43,1,NULL,NULL),
(474,41,42,1,NULL,NULL),
(475,41,30,1,NULL,NULL),
(476,41,33,1,NULL,NULL),
(477,41,36,1,NULL,NULL),
(478,41,10,0,8,NULL),
(479,42,27,1,NULL,NULL),
(480,42,7,1,NULL,NULL),
(481,42,4,1,NULL,NULL),
(482,42,44,1,NULL,NULL),
(483,42,40,1,NULL,NULL),
(484,42,5,1,NULL,NULL),
(485,42,45,1,NULL,NULL),
(486,42,36,1,NULL,NULL),
(487,42,2,1,NULL,NULL),
(488,42,5,0,3,NULL),
(489,42,2,0,5,NULL),
(490,43,38,1,NULL,NULL),
(491,43,40,1,NULL,NULL),
(492,43,45,1,NULL,NULL),
(493,43,36,1,NULL,NULL),
(494,44,9,1,NULL,NULL),
(495,44,38,1,NULL,NULL),
(496,44,24,1,NULL,NULL),
(497,44,44,1,NULL,NULL),
(498,44,10,1,NULL,NULL),
(499,44,8,1,NULL,NULL),
(500,44,45,1,NULL,NULL),
(501,44,33,1,NULL,NULL),
(502,44,35,1,NULL,NULL),
(503,45,9,1,NULL,NULL),
(504,45,38,1,NULL,NULL),
(505,45,25,1,NULL,NULL),
(506,45,23,1,NULL,NULL),
(507,45,10,1,NULL,NULL),
(508,45,21,1,NULL,NULL),
(509,45,43,1,NULL,NULL),
(510,45,33,1,NULL,NULL),
(511,45,21,0,15,NULL),
(512,46,27,1,NULL,NULL),
(513,46,28,1,NULL,NULL),
(514,46,25,1,NULL,NULL),
(515,46,3,1,NULL,NULL),
(516,46,29,1,NULL,NULL),
(517,46,12,1,NULL,NULL),
(518,46,40,1,NULL,NULL),
(519,46,32,1,NULL,NULL),
(520,46,43,1,NULL,NULL),
(521,46,8,1,NULL,NULL),
(522,46,30,1,NULL,NULL),
(523,46,36,1,NULL,NULL),
(524,46,46,1,NULL,NULL),
(525,46,12,0,8,NULL),
(526,47,6,1,NULL,NULL),
(527,47,9,1,NULL,NULL),
(528,47,38,1,NULL,'alquimia'),
(529,47,24,1,NULL,NULL),
(530,47,37,1,NULL,NULL),
(531,47,3,1,NULL,NULL),
(532,47,23,1,NULL,NULL),
(533,47,10,1,NULL,NULL),
(534,47,11,1,NULL,NULL),
(535,47,12,1,NULL,NULL),
(536,47,14,1,NULL,NULL),
(537,47,15,1,NULL,NULL),
(538,47,16,1,NULL,NULL),
(539,47,18,1,NULL,NULL),
(540,47,19,1,NULL,NULL),
(541,47,20,1,NULL,NULL),
(542,47,21,1,NULL,NULL),
(543,47,5,1,NULL,NULL),
(544,47,43,1,NULL,NULL),
(545,47,30,1,NULL,NULL),
(546,47,33,1,NULL,NULL),
(547,47,48,1,NULL,NULL),
(548,48,9,1,NULL,NULL),
(549,48,38,1,NULL,NULL),
(550,48,24,1,NULL,NULL),
(551,48,10,1,NULL,NULL),
(552,48,21,1,NULL,NULL),
(553,48,43,1,NULL,NULL),
(554,48,45,1,NULL,NULL),
(555,48,33,1,NULL,NULL),
(556,48,10,0,6,NULL),
(557,48,21,0,6,NULL),
(558,49,27,1,NULL,NULL),
(559,49,7,1,NULL,NULL),
(560,49,24,1,NULL,NULL),
(561,49,25,1,NULL,NULL),
(562,49,26,1,NULL,NULL),
(563,49,4,1,NULL,NULL),
(564,49,29,1,NULL,NULL),
(565,49,44,1,NULL,NULL),
(566,49,40,1,NULL,NULL),
(567,49,32,1,NULL,NULL),
(568,49,5,1,NULL,NULL),
(569,49,43,1,NULL,NULL),
(570,49,42,1,NULL,NULL),
(571,49,41,1,NULL,NULL),
(572,49,36,1,NULL,NULL),
(573,49,2,1,NULL,NULL),
(574,49,47,1,NULL,NULL),
(575,49,32,0,8,NULL),
(576,49,29,0,10,NULL),
(577,50,9,1,NULL,NULL),
(578,50,38,1,NULL,NULL),
(579,50,25,1,NULL,NULL),
(580,50,21,1,NULL,NULL),
(581,50,20,1,NULL,NULL),
(582,50,43,1,NULL,NULL),
(583,50,45,1,NULL,NULL),
(584,50,30,1,NULL,NULL),
(585,50,33,1,NULL,NULL),
(586,51,9,1,NULL,NULL),
(587,51,38,1,NULL,NULL),
(588,51,10,1,NULL,NULL),
(589,51,11,1,NULL,NULL),
(590,51,12,1,NULL,NULL),
(591,51,14,1,NULL,NULL),
(592,51,15,1,NULL,NULL),
(593,51,16,1,NULL,NULL),
(594,51,18,1,NULL,NULL),
(595,51,19,1,NULL,NULL),
(596,51,20,1,NULL,NULL),
(597,51,21,1,NULL,NULL),
(598,51,43,1,NULL,NULL),
(599,51,54,1,NULL,NULL),
(600,52,53,1,NULL,NULL);
INSERT INTO classe_prc (ID,ID_CLA,ID_PRC,DE_CLASSE,EXIGIDO,TIPO) VALUES
(601,52,28,1,NULL,NULL),
(602,52,9,1,NULL,NULL),
(603,52,38,1,NULL,NULL),
(604,52,44,1,NULL,NULL),
(605,52,50,1,NULL,NULL),
(606,52,43,1,NULL,NULL),
(607,52,8,1,NULL,NULL),
(608,52,42,1,NULL,NULL),
(609,52,35,1,NULL,NULL),
(610,53,53,1,NULL,NULL),
(611,53,28,1,NULL,NULL),
(612,53,9,1,NULL,NULL),
(613,53,38,1,NULL,NULL),
(614,53,29,1,NULL,NULL),
(615,53,44,1,NULL,NULL),
(616,53,50,1,NULL,NULL),
(617,53,40,1,NULL,NULL),
(618,53,32,1,NULL,NULL),
(619,53,43,1,NULL,NULL),
(620,53,36,1,NULL,NULL),
(621,53,2,1,NULL,NULL),
(622,54,53,1,NULL,NULL),
(623,54,27,1,NULL,NULL),
(624,54,7,1,NULL,NULL),
(625,54,28,1,NULL,NULL),
(626,54,9,1,NULL,NULL),
(627,54,38,1,NULL,NULL),
(628,54,4,1,NULL,NULL),
(629,54,34,1,NULL,NULL),
(630,54,44,1,NULL,NULL),
(631,54,50,1,NULL,NULL),
(632,54,40,1,NULL,NULL),
(633,54,43,1,NULL,NULL),
(634,54,54,1,NULL,NULL),
(635,54,45,1,NULL,NULL),
(636,54,36,1,NULL,NULL),
(637,54,35,1,NULL,NULL),
(638,54,2,1,NULL,NULL),
(639,55,9,1,NULL,NULL),
(640,55,38,1,NULL,NULL),
(641,55,24,1,NULL,NULL),
(642,55,10,1,NULL,NULL),
(643,55,50,1,NULL,NULL),
(644,55,43,1,NULL,NULL),
(645,55,54,1,NULL,NULL),
(646,55,33,1,NULL,NULL),
(647,55,10,0,6,NULL),
(648,55,50,0,6,NULL),
(649,56,53,1,NULL,NULL),
(650,56,27,1,NULL,NULL),
(651,56,28,1,NULL,NULL),
(652,56,9,1,NULL,NULL),
(653,56,38,1,NULL,NULL),
(654,56,39,1,NULL,NULL),
(655,56,4,1,NULL,NULL),
(656,56,37,1,NULL,NULL),
(657,56,29,1,NULL,NULL),
(658,56,44,1,NULL,NULL),
(659,56,15,1,NULL,NULL),
(660,56,50,1,NULL,NULL),
(661,56,40,1,NULL,NULL),
(662,56,32,1,NULL,NULL),
(663,56,1,1,NULL,NULL),
(664,56,5,1,NULL,NULL),
(665,56,43,1,NULL,NULL),
(666,56,54,1,NULL,NULL),
(667,56,42,1,NULL,NULL),
(668,56,45,1,NULL,NULL),
(669,56,41,1,NULL,NULL),
(670,56,36,1,NULL,NULL),
(671,56,35,1,NULL,NULL),
(672,56,2,1,NULL,NULL),
(673,56,55,1,NULL,NULL),
(674,56,47,1,NULL,NULL),
(675,56,9,0,8,NULL),
(676,57,53,1,NULL,NULL),
(677,57,9,1,NULL,NULL),
(678,57,38,1,NULL,NULL),
(679,57,4,1,NULL,NULL),
(680,57,29,1,NULL,NULL),
(681,57,44,1,NULL,NULL),
(682,57,50,1,NULL,NULL),
(683,57,21,1,NULL,NULL),
(684,57,40,1,NULL,NULL),
(685,57,32,1,NULL,NULL),
(686,57,54,1,NULL,NULL),
(687,57,45,1,NULL,NULL),
(688,57,36,1,NULL,NULL),
(689,57,2,1,NULL,NULL),
(690,57,9,0,9,NULL),
(691,58,7,1,NULL,NULL),
(692,58,9,1,NULL,NULL),
(693,58,16,1,NULL,NULL),
(694,58,40,1,NULL,NULL),
(695,58,54,1,NULL,NULL),
(696,58,45,1,NULL,NULL),
(697,58,36,1,NULL,NULL),
(698,58,46,1,NULL,NULL),
(699,58,16,0,4,NULL),
(700,59,53,1,NULL,NULL),
(701,59,9,1,NULL,NULL),
(702,59,38,1,NULL,'qualquer'),
(703,59,50,1,NULL,NULL),
(704,59,54,1,NULL,NULL),
(705,59,50,0,8,NULL),
(706,59,54,0,4,NULL),
(707,60,53,1,NULL,NULL),
(708,60,7,1,NULL,NULL),
(709,60,9,1,NULL,NULL),
(710,60,38,1,NULL,'qualquer'),
(711,60,26,1,NULL,NULL),
(712,60,20,1,NULL,NULL),
(713,60,50,1,NULL,NULL),
(714,60,54,1,NULL,NULL),
(715,60,45,1,NULL,NULL),
(716,60,50,0,8,NULL),
(717,60,54,0,8,NULL),
(718,61,28,1,NULL,NULL),
(719,61,9,1,NULL,NULL),
(720,61,38,1,NULL,'qualquer'),
(721,61,34,1,NULL,NULL),
(722,61,44,1,NULL,NULL),
(723,61,54,1,NULL,NULL),
(724,61,9,0,8,NULL),
(725,61,50,0,2,NULL),
(726,62,53,1,NULL,NULL),
(727,62,7,1,NULL,NULL),
(728,62,9,1,NULL,NULL),
(729,62,38,1,NULL,'qualquer'),
(730,62,25,1,NULL,NULL),
(731,62,50,1,NULL,NULL),
(732,62,54,1,NULL,NULL),
(733,62,45,1,NULL,NULL),
(734,62,25,0,4,NULL),
(735,62,50,0,8,NULL),
(736,63,9,1,NULL,NULL),
(737,63,34,1,NULL,NULL),
(738,63,14,1,NULL,NULL),
(739,63,50,1,NULL,NULL),
(740,63,54,1,NULL,NULL),
(741,63,14,0,2,NULL),
(742,63,50,0,8,NULL),
(743,49,5,0,5,'Dança');
COMMIT;
