-- Whose turn it is in a campaign's combat: the acting combatant's kind and id
-- ("PDJ_7"), written by the master's tracker at every turn, empty between combats.
ALTER TABLE campanha.campanha ADD COLUMN TURNO TEXT;
