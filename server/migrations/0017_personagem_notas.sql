-- The player's private notes on his character: read and written by the character's
-- owner alone.
ALTER TABLE campanha.personagem ADD COLUMN NOTAS TEXT;
