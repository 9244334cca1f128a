-- A character's status line, the owner's and master's notes, and the portrait
-- address that the identity page, the combat tracker and the tabletop show.
ALTER TABLE campanha.personagem ADD COLUMN STATUS TEXT;
ALTER TABLE campanha.personagem ADD COLUMN ANOTACOES TEXT;
ALTER TABLE campanha.personagem ADD COLUMN INICIATIVA TEXT;
