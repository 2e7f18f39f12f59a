/* The classic way of writing the menu loop, for the benchmark: the textbook program
 * with scanf("%d") and printf, each text a format of its own. It reads the benchmark
 * session's well-formed input only; its output is checked against sqqueue's, byte for
 * byte, before anything is measured. Built with -fexec-charset=GBK. */
#include <stdio.h>

#define MaxSize 100
typedef int datatype;

typedef struct {
  int rear;
  int front;
  datatype data[MaxSize];
} SqQueue;

static void InitQueue(SqQueue *queue) { queue->rear = queue->front = 0; }

static int isEmpty(SqQueue queue) { return queue.rear == queue.front; }

static int isFull(SqQueue queue) { return (queue.rear + 1) % MaxSize == queue.front; }

static int enQueue(SqQueue *queue, datatype data) {
  if ((queue->rear + 1) % MaxSize == queue->front) return 0;
  queue->data[queue->rear] = data;
  queue->rear = (queue->rear + 1) % MaxSize;
  return 1;
}

static int deQueue(SqQueue *queue) {
  if (queue->rear == queue->front) return 0;
  queue->data[queue->front] = 0;
  queue->front = (queue->front + 1) % MaxSize;
  return 1;
}

static void selQueue(SqQueue queue) {
  int i = queue.front;
  printf("[SELECT] 队列列表：[ ");
  if (queue.rear == queue.front) {
    printf("]\n");
  } else {
    for (; (i + 1) % MaxSize != queue.rear; i = (i + 1) % MaxSize) printf("%d, ", queue.data[i]);
    printf("%d ]\n", queue.data[i]);
  }
  printf("\n");
}

int main(void) {
  int ch = 0;
  datatype e = 0;
  SqQueue queue = {0};
  InitQueue(&queue);
  for (;;) {
    printf("[INFO] 队列菜单：\n");
    printf("\t=========\n");
    printf("\t1. 入队\n");
    printf("\t2. 出队\n");
    printf("\t3. 队列查询\n");
    printf("\t4. 是否队满\n");
    printf("\t5. 是否队空\n");
    printf("\t==========\n");
    printf("\t选择内容：");
    if (scanf("%d", &ch) != 1) return 1;
    printf("\n");
    switch (ch) {
      case 1:
        printf("[INSERT] 插入数据：");
        if (scanf("%d", &e) != 1) return 1;
        if (enQueue(&queue, e)) {
          printf("\t[INFO] 队列插入成功\n");
        } else {
          printf("\t[INFO] 队列插入失败（队满）");
        }
        printf("\n");
        break;
      case 2:
        printf(deQueue(&queue) ? "[INFO] 出队成功\n" : "[INFO] 出队失败（队空）\n");
        printf("\n");
        break;
      case 3: selQueue(queue); break;
      case 4:
        printf(isFull(queue) ? "[SELECT] 队满\n" : "[SELECT] 未满\n");
        printf("\n");
        break;
      case 5:
        printf(isEmpty(queue) ? "[SELECT] 队空\n" : "[SELECT] 未空\n");
        printf("\n");
        break;
      default: return 0;
    }
  }
}
