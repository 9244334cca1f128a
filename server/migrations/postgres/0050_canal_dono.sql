-- Who serves an addressee's channel queue (see the shared file).
CREATE TABLE campanha.canal_dono (
  ID_CMP BIGINT NOT NULL,
  DEST TEXT COLLATE "C" NOT NULL,
  ID_DEST BIGINT NOT NULL,
  PROCESSO TEXT COLLATE "C" NOT NULL,
  ATE BIGINT NOT NULL,
  SESSAO BIGINT NOT NULL DEFAULT 0,
  PRIMARY KEY (ID_CMP, DEST, ID_DEST)
);
-- The channel tells the other processes what a committed batch queued in one
-- notice of its own, and marks its transaction so that the rows it queues
-- notify nobody one by one; any other writer's rows still do.
DROP TRIGGER tavro_mudou ON campanha.callback;
CREATE TRIGGER tavro_mudou AFTER INSERT OR UPDATE OF ID_CMP, DEST, ID_DEST ON campanha.callback
  FOR EACH ROW WHEN (current_setting('tavro.canal', true) IS DISTINCT FROM 'lote') EXECUTE FUNCTION tavro.mudou();
