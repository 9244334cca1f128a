-- The combat target list: one row per listed combatant of a campaign, with the
-- defences that rolls, spells and actions check against. ID_PER is the character
-- (TIPO "PDJ") or ally ("ALI") id, 0 for other combatants; ALI "A" for the
-- players' side, "I" for any other; TEND the two-letter alignment code; GRP the
-- group, empty for none. The values are kept as the tracker shows them.
ALTER TABLE campanha.alvos ADD COLUMN ID_PER INTEGER;
ALTER TABLE campanha.alvos ADD COLUMN TIPO TEXT;
ALTER TABLE campanha.alvos ADD COLUMN NOME TEXT;
ALTER TABLE campanha.alvos ADD COLUMN POS TEXT;
ALTER TABLE campanha.alvos ADD COLUMN ID_MON TEXT;
ALTER TABLE campanha.alvos ADD COLUMN ALI TEXT;
ALTER TABLE campanha.alvos ADD COLUMN TEND TEXT;
ALTER TABLE campanha.alvos ADD COLUMN CA TEXT;
ALTER TABLE campanha.alvos ADD COLUMN RM TEXT;
ALTER TABLE campanha.alvos ADD COLUMN VON TEXT;
ALTER TABLE campanha.alvos ADD COLUMN REF TEXT;
ALTER TABLE campanha.alvos ADD COLUMN FRT TEXT;
ALTER TABLE campanha.alvos ADD COLUMN RD TEXT;
ALTER TABLE campanha.alvos ADD COLUMN GRP TEXT;
ALTER TABLE campanha.alvos DROP COLUMN DADOS;
