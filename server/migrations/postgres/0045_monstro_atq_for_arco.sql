-- A shared creature's composite bow's Strength rating (see the shared migration).
ALTER TABLE comum.monstro_atq ADD COLUMN FOR_ARCO BIGINT;
