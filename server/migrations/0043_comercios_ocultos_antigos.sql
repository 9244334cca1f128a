-- Campaigns kept before campanha.comercios_ocultos existed list their hidden shops only
-- in [Comercios] Proibidos of their settings. Reading that text takes the server's own
-- document reader, so the copy into the table is a step of the server run right after
-- this migration, in its transaction (MigrationSteps.cpp); the statement here does nothing.
SELECT 1;
