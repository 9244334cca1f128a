-- Feat summaries and descriptions in Portuguese, keyed by id and name (the guard fails the build
-- on a moved row).

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE talento SET RESUMO = 'Troca bônus de ataque corpo a corpo por dano.', DESCRICAO = 'Pré-requisito: For 13.' || char(10) || 'Benefício: Na sua ação, antes de fazer as jogadas de ataque de uma rodada, você pode subtrair um número de todas as jogadas de ataque corpo a corpo e somar o mesmo número a todas as jogadas de dano corpo a corpo. Esse número não pode exceder seu bônus base de ataque. A penalidade nos ataques e o bônus no dano valem até o seu próximo turno.' || char(10) || 'Especial: Se você atacar com uma arma de duas mãos, ou com uma arma de uma mão empunhada com as duas, some o dobro do número subtraído das jogadas de ataque. Você não pode somar o bônus de Ataque Poderoso ao dano de uma arma leve (exceto ataques desarmados ou com armas naturais), embora a penalidade nas jogadas de ataque continue valendo. (Normalmente, uma arma dupla é tratada como uma arma de uma mão e uma arma leve. Se você escolher usar uma arma dupla como arma de duas mãos, atacando com apenas uma das pontas na rodada, ela é tratada como arma de duas mãos.)' || char(10) || 'Um guerreiro pode escolher Ataque Poderoso como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 78 AND TALENTO = 'Ataque Poderoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+1 de esquiva na CA contra um oponente escolhido.', DESCRICAO = 'Pré-requisito: Des 13.' || char(10) || 'Benefício: Durante a sua ação, você escolhe um oponente e recebe +1 de bônus de esquiva na Classe de Armadura contra os ataques desse oponente. Você pode escolher um novo oponente a cada ação.' || char(10) || 'Uma condição que faça você perder o bônus de Destreza na Classe de Armadura (se houver) também faz perder os bônus de esquiva. Além disso, bônus de esquiva se acumulam entre si, ao contrário da maioria dos outros tipos de bônus.' || char(10) || 'Especial: Um guerreiro pode escolher Esquiva como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 184 AND TALENTO = 'Esquiva';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Ataque extra corpo a corpo após derrubar um oponente.', DESCRICAO = 'Pré-requisitos: For 13, Ataque Poderoso.' || char(10) || 'Benefício: Se você causar a uma criatura dano suficiente para derrubá-la (normalmente levando-a abaixo de 0 pontos de vida ou matando-a), você recebe imediatamente um ataque corpo a corpo extra contra outra criatura ao seu alcance. Você não pode dar um passo de ajuste de 1,5 m antes desse ataque extra. O ataque extra é feito com a mesma arma e com o mesmo bônus do ataque que derrubou a criatura anterior. Você pode usar esta habilidade uma vez por rodada.' || char(10) || 'Especial: Um guerreiro pode escolher Trespassar como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 226 AND TALENTO = 'Trespassar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Sem limite de ataques extras de Trespassar por rodada.', DESCRICAO = 'Pré-requisitos: For 13, Trespassar, Ataque Poderoso, bônus base de ataque +4.' || char(10) || 'Benefício: Este talento funciona como Trespassar, mas não há limite para o número de vezes que você pode usá-lo por rodada.' || char(10) || 'Especial: Um guerreiro pode escolher Trespassar Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 249 AND TALENTO = 'Trespassar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+4 em Iniciativa.', DESCRICAO = 'Benefício: Você recebe +4 de bônus nos testes de Iniciativa.' || char(10) || 'Especial: Um guerreiro pode escolher Iniciativa Aprimorada como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 265 AND TALENTO = 'Iniciativa Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+1 de ataque e dano à distância até 9 m.', DESCRICAO = 'Benefício: Você recebe +1 de bônus nas jogadas de ataque e de dano com armas de ataque à distância contra alvos a até 9 m.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Certeiro como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 290 AND TALENTO = 'Tiro Certeiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Conjura a magia como ação livre; +4 níveis.', DESCRICAO = 'Benefício: Conjurar uma magia acelerada é uma ação livre. Você pode realizar outra ação, até conjurar outra magia, na mesma rodada em que conjura uma magia acelerada. Você só pode conjurar uma magia acelerada por rodada. Uma magia cujo tempo de execução seja maior que uma ação de rodada completa não pode ser acelerada. Uma magia acelerada ocupa um espaço de magia quatro níveis acima do nível real da magia. Conjurar uma magia acelerada não provoca ataques de oportunidade.' || char(10) || 'Especial: Este talento não pode ser aplicado a magias conjuradas espontaneamente (incluindo as magias de feiticeiros e bardos e as magias de clérigos ou druidas conjuradas espontaneamente), já que aplicar um talento metamágico a uma magia espontânea aumenta automaticamente o tempo de execução para uma ação de rodada completa.'
 WHERE ID = 292 AND TALENTO = 'Acelerar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Efeitos numéricos variáveis da magia são máximos; +3 níveis.', DESCRICAO = 'Benefício: Todos os efeitos numéricos variáveis de uma magia modificada por este talento são maximizados. Testes de resistência e testes resistidos não são afetados, nem magias sem variáveis aleatórias. Uma magia maximizada ocupa um espaço de magia três níveis acima do nível real da magia.' || char(10) || 'Uma magia potencializada e maximizada recebe os benefícios de cada talento separadamente: o resultado máximo mais metade do resultado rolado normalmente.'
 WHERE ID = 298 AND TALENTO = 'Maximizar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+3 pontos de vida.', DESCRICAO = 'Benefício: Você recebe +3 pontos de vida.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 314 AND TALENTO = 'Vitalidade';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
