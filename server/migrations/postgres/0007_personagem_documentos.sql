-- A character's status line, notes and portrait address (see the shared file).
ALTER TABLE campanha.personagem ADD COLUMN STATUS TEXT COLLATE "C";
ALTER TABLE campanha.personagem ADD COLUMN ANOTACOES TEXT COLLATE "C";
ALTER TABLE campanha.personagem ADD COLUMN INICIATIVA TEXT COLLATE "C";
