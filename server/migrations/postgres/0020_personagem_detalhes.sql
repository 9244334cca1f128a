-- The cached tail of a character's detailed page (see the shared migration).
ALTER TABLE campanha.personagem ADD COLUMN DETALHES TEXT COLLATE "C";
