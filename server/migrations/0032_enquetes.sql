-- Polls as the poll form writes them: a name, the whole poll text (QUIZ), the row a
-- calendar entry ties it to (ID_REF) and its creator (ID_USU, set by the server). The
-- question and options live inside the poll text now; the old options stay in their column
-- until a later migration moves them into the poll text. A user answers a poll once:
-- older duplicate answers go, the newest kept, and an answer's campaign is its poll's.
ALTER TABLE campanha.quiz ADD COLUMN NOME TEXT;
ALTER TABLE campanha.quiz ADD COLUMN QUIZ TEXT;
ALTER TABLE campanha.quiz ADD COLUMN ID_REF INTEGER;
ALTER TABLE campanha.quiz ADD COLUMN ID_USU INTEGER;
UPDATE campanha.quiz SET NOME = PERGUNTA,
  ID_USU = (SELECT c.ID_USU FROM campanha.campanha c WHERE c.ID = quiz.ID_CMP);
ALTER TABLE campanha.quiz DROP COLUMN PERGUNTA;
DELETE FROM campanha.respquiz WHERE ID NOT IN
  (SELECT MAX(ID) FROM campanha.respquiz GROUP BY ID_QUIZ, ID_USU);
UPDATE campanha.respquiz SET
  ID_CMP = COALESCE((SELECT q.ID_CMP FROM campanha.quiz q WHERE q.ID = respquiz.ID_QUIZ), ID_CMP);
CREATE UNIQUE INDEX campanha.respquiz_quiz_usu ON respquiz(ID_QUIZ, ID_USU);
