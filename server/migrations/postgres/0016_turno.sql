-- Whose turn it is in a campaign's combat (see the shared migration).
ALTER TABLE campanha.campanha ADD COLUMN TURNO TEXT COLLATE "C";
