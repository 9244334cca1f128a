-- Ratings between users: ten answer digits, the rater's notes and the day of
-- the last save. The old note and comment columns were never written by a
-- form; the comment moves into the notes. One rating per rater and rated
-- user: older duplicates of a pair give way to the newest.
ALTER TABLE logins.alaliacoes ADD COLUMN AVALIACAO TEXT;
ALTER TABLE logins.alaliacoes ADD COLUMN OBS TEXT;
ALTER TABLE logins.alaliacoes ADD COLUMN DATA DATETIME;
UPDATE logins.alaliacoes SET OBS = COMENTARIO;
ALTER TABLE logins.alaliacoes DROP COLUMN NOTA;
ALTER TABLE logins.alaliacoes DROP COLUMN COMENTARIO;
DELETE FROM logins.alaliacoes
 WHERE EXISTS (SELECT 1 FROM logins.alaliacoes b
                WHERE b.ID_CRITICO = alaliacoes.ID_CRITICO AND b.ID_AVALIADO = alaliacoes.ID_AVALIADO
                  AND b.ID > alaliacoes.ID);
CREATE UNIQUE INDEX logins.alaliacoes_par ON alaliacoes(ID_CRITICO, ID_AVALIADO);
