-- Sessions that ended (signed out, password changed, account closed) or
-- changed: every server process on the database reads the newest of them to
-- forget the sessions it keeps in memory. The oldest are pruned.
CREATE TABLE logins.sessao_fim (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_SESSAO INTEGER NOT NULL
);

CREATE TRIGGER logins.sessao_apagada AFTER DELETE ON sessao
BEGIN
  INSERT INTO sessao_fim (ID_SESSAO) VALUES (OLD.ID);
END;

CREATE TRIGGER logins.sessao_alterada AFTER UPDATE OF ID_USU, TOKEN, EXPIRA ON sessao
BEGIN
  INSERT INTO sessao_fim (ID_SESSAO) VALUES (OLD.ID);
END;
