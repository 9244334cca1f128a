-- The size a shared creature's attack weapon was made for (see the shared migration).
ALTER TABLE comum.monstro_atq ADD COLUMN TAM_ARM TEXT COLLATE "C";
