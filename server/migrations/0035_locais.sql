-- Places for every kind (worlds, cities, shops): a city's world (ID_MUN), a shop's city
-- (ID_CIT), a world's setting (ID_CEN), a position on the world's map, a summary, texts
-- and the log other users' changes leave for the creator. Ids 16 and 17 stand for the
-- party on the road and by boat: new rows start past them.
ALTER TABLE campanha.local ADD COLUMN ID_MUN INTEGER;
ALTER TABLE campanha.local ADD COLUMN ID_CIT INTEGER;
ALTER TABLE campanha.local ADD COLUMN ID_CEN INTEGER;
ALTER TABLE campanha.local ADD COLUMN LONGITUDE REAL;
ALTER TABLE campanha.local ADD COLUMN LATITUDE REAL;
ALTER TABLE campanha.local ADD COLUMN RESUMO TEXT;
ALTER TABLE campanha.local ADD COLUMN DESCRICAO TEXT;
ALTER TABLE campanha.local ADD COLUMN LOGS TEXT;
CREATE INDEX campanha.local_mun ON local(ID_MUN);
CREATE INDEX campanha.local_cit ON local(ID_CIT);
INSERT INTO campanha.local (ID, TIPO) SELECT 17, '-reserva-' WHERE NOT EXISTS (SELECT 1 FROM campanha.local WHERE ID >= 17);
DELETE FROM campanha.local WHERE ID = 17 AND TIPO = '-reserva-';
