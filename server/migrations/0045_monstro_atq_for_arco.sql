-- A shared creature's attack row keeps its composite bow's Strength rating, as the
-- catalogue's rows do; without it a saved copy of the solar dealt its whole Strength
-- bonus with a bow rated below it.
ALTER TABLE comum.monstro_atq ADD COLUMN FOR_ARCO INTEGER;
