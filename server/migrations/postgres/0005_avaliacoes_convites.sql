-- Ratings: ten answer digits, notes, the day of the last save; one rating per
-- pair (see the shared file).
ALTER TABLE logins.alaliacoes ADD COLUMN AVALIACAO TEXT COLLATE "C";
ALTER TABLE logins.alaliacoes ADD COLUMN OBS TEXT COLLATE "C";
ALTER TABLE logins.alaliacoes ADD COLUMN DATA tavro.datetime;
UPDATE logins.alaliacoes SET OBS = COMENTARIO;
ALTER TABLE logins.alaliacoes DROP COLUMN NOTA;
ALTER TABLE logins.alaliacoes DROP COLUMN COMENTARIO;
DELETE FROM logins.alaliacoes a
 WHERE EXISTS (SELECT 1 FROM logins.alaliacoes b
                WHERE b.ID_CRITICO = a.ID_CRITICO AND b.ID_AVALIADO = a.ID_AVALIADO
                  AND b.ID > a.ID);
CREATE UNIQUE INDEX alaliacoes_par ON logins.alaliacoes(ID_CRITICO, ID_AVALIADO);
