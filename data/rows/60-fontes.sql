-- Source books and settings.
-- 1 is the default source (the open rules); 99 marks user-made rows; 999 passes every
-- setting filter of the rules browser. Books the catalogue already wrote keep its row.

INSERT INTO cenario (ID,CENARIO,PLANTEAO) VALUES
(1,'Regras Gerais',NULL),
(2,'Valdória','Panteão de Valdória');

INSERT OR IGNORE INTO fonte (ID,LIVRO,ID_CEN,BASICO) VALUES
(1,'Regras Básicas d20 3.5 (SRD)',1,1),
(2,'Guia do Cenário de Valdória',2,0),
(65,'Arcana Revelada',1,0),
(98,'Dragão Magazine',1,0),
(99,'Personalizado',NULL,0),
(999,'Todos os Cenários',NULL,0);
