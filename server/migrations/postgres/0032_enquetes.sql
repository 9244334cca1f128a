-- Polls as the poll form writes them (see the shared migration).
ALTER TABLE campanha.quiz ADD COLUMN NOME TEXT COLLATE "C";
ALTER TABLE campanha.quiz ADD COLUMN QUIZ TEXT COLLATE "C";
ALTER TABLE campanha.quiz ADD COLUMN ID_REF BIGINT;
ALTER TABLE campanha.quiz ADD COLUMN ID_USU BIGINT;
UPDATE campanha.quiz SET NOME = PERGUNTA,
  ID_USU = (SELECT c.ID_USU FROM campanha.campanha c WHERE c.ID = quiz.ID_CMP);
ALTER TABLE campanha.quiz DROP COLUMN PERGUNTA;
DELETE FROM campanha.respquiz WHERE ID NOT IN
  (SELECT MAX(ID) FROM campanha.respquiz GROUP BY ID_QUIZ, ID_USU);
UPDATE campanha.respquiz SET
  ID_CMP = COALESCE((SELECT q.ID_CMP FROM campanha.quiz q WHERE q.ID = respquiz.ID_QUIZ), ID_CMP);
CREATE UNIQUE INDEX respquiz_quiz_usu ON campanha.respquiz(ID_QUIZ, ID_USU);
