-- Places for every kind (see the shared migration).
ALTER TABLE campanha.local ADD COLUMN ID_MUN BIGINT;
ALTER TABLE campanha.local ADD COLUMN ID_CIT BIGINT;
ALTER TABLE campanha.local ADD COLUMN ID_CEN BIGINT;
ALTER TABLE campanha.local ADD COLUMN LONGITUDE DOUBLE PRECISION;
ALTER TABLE campanha.local ADD COLUMN LATITUDE DOUBLE PRECISION;
ALTER TABLE campanha.local ADD COLUMN RESUMO TEXT COLLATE "C";
ALTER TABLE campanha.local ADD COLUMN DESCRICAO TEXT COLLATE "C";
ALTER TABLE campanha.local ADD COLUMN LOGS TEXT COLLATE "C";
CREATE INDEX local_mun ON campanha.local(ID_MUN);
CREATE INDEX local_cit ON campanha.local(ID_CIT);
SELECT setval(pg_get_serial_sequence('campanha.local', 'id'), GREATEST(17, (SELECT COALESCE(MAX(ID), 0) FROM campanha.local)));
