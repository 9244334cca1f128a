-- The player's private notes on his character (see the shared migration).
ALTER TABLE campanha.personagem ADD COLUMN NOTAS TEXT COLLATE "C";
