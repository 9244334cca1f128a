-- A shared creature's attack row keeps the size its weapon was made for (a giant's
-- Gargantuan morningstar), as the catalogue's rows do; without it a saved copy dealt
-- its own size's dice.
ALTER TABLE comum.monstro_atq ADD COLUMN TAM_ARM TEXT;
